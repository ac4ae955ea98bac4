#pragma once
// Stand-in login until the login dialog exists: takes the last login and company of this
// workstation (or the first company) and opens the session row.
bool EfetuarLogin();
