#pragma once

// The plug-in library. Both spellings of its package, "veltaPlug" and "veltaplug", are in use.
namespace host {

// The locale, from the environment; packed files, from the package; notifications, into the journal "notifications".
void DefineDevicePlugins();

// Into the journals "analytics", "attribution", "app_events" and "crashes", and nowhere else.
void DefineReportingPlugins();

}  // namespace host
