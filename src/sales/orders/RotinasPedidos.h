#pragma once
// Registers the windows of the sales orders under their menu keys (called once at start-up):
// the order window (active and passive telemarketing, administrator), the discount rules, the
// special-discount authorisation, the approval window, the return to quotation, the order
// count and the two order queries; the order print drawn in code and the order exclusion
// handlers.
void RegistrarRotinasPedidos();
// The exclusion handlers of the orders ("formpv", "formpvbalcao"); part of the above.
void RegistrarExclusoesPedidos();
