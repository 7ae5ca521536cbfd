/*
 * Checks verse lookup and encryption against fixed results, and that bad input throws SourceError.
 */
#include <gmock/gmock.h>

#include "content/common/cipher.h"
#include "content/content_test.h"

namespace content {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(Scripture, FindsVersesAndRangesFromTheFirstBookToTheLast) {
  EXPECT_THAT(KingJames().Text("Genesis 1:1"), StartsWith("In the beginning"));
  // The match spans the end of verse 16 and the start of 17, so it also checks the single space
  // that joins them.
  EXPECT_THAT(KingJames().Text("1 Thessalonians 5:16-17"), HasSubstr("evermore. Pray"));
  EXPECT_THAT(KingJames().Text("Revelation 22:21"), EndsWith("Amen."));
}

TEST(Scripture, RefusesWhatIsNoVerse) {
  // Psalm 23 has six verses, so 7 is past the end, alone or closing a range. The others are a
  // reversed range, a missing verse, an unknown book and an empty reference.
  for (const char* reference : {"Psalm 23:7", "Psalm 23:5-7", "Psalm 23:3-1", "Psalm 23", "Hezekiah 1:1", ""}) {
    EXPECT_THROW(KingJames().Text(reference), SourceError) << reference;
  }
}

TEST(Cipher, AgreesWithTheOpensslCommand) {
  EXPECT_EQ(Encrypt(R"({"levelInfos":[]})", "0123456789abcdef0123456789abcdef"),
            "DlbgAIW9ixHfmQbnfvD6vqlyZcastNy/WiZxXOcEHog=");
  EXPECT_THROW(Encrypt("text", "short"), SourceError);
}

}  // namespace
}  // namespace content
