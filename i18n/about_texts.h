// The texts of the about box and of the update check's version window in the five
// languages. Both windows are made anew each time they are shown, so they take their texts
// from here when they are made rather than from the translation tables.
#pragma once

#include "model/orvik_types.h"

namespace orvik::i18n {

// One language's texts (UTF-8); %1, %2, ... are filled in by the window.
struct AboutWords {
  const char* title;     // the about box's caption
  const char* aboutTab;  // its three pages
  const char* updatesTab;
  const char* contactTab;
  const char* autoCheck;    // "Automatically check for updates"
  const char* checkNow;     // the button that asks at once
  const char* updatesNote;  // %1: the update server's host
  const char* contact;      // the Contact page's text
  const char* exitOrvik;    // the button that ends the program
  const char* ok;
  const char* product;    // the first line of the About page
  const char* version;    // %1 major.minor, %2 32/64 bit
  const char* release;    // %1 release, %2 build, %3 date
  const char* system;     // %1 the operating system
  const char* copyright;  // %1 the year
  const char* disclaimer;
  const char* libraries[7];    // Qt (%1 its version), OpenSSL (%1 its version), pugixml,
                               // SimpleIni, ICU, {fmt}, JSON for Modern C++
  const char* checking;        // the version window's caption
  const char* currentVersion;  // %1 the running version
  const char* latestVersion;   // %1 the latest version
  const char* download;        // %1 the download address
  const char* doNotShowAgain;
};

const AboutWords& AboutWordsOf(Language language);

}  // namespace orvik::i18n
