#pragma once
// Registers the windows of the sales orders under their menu keys (called once at start-up):
// the order window (active and passive telemarketing, administrator), the discount rules and
// the special-discount authorisation; and the order print drawn in code.
void RegistrarRotinasPedidos();
// The exclusion handlers of the orders ("formpv", "formpvbalcao"); part of the above.
void RegistrarExclusoesPedidos();
