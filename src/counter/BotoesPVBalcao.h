#pragma once
// Which buttons of the counter order window's toolbar are enabled, and whether the counter
// cashier's button shows, by the state of the order: typed (new or altered) or shown after a
// save or a search.
struct TBotoesPVBalcao {
    bool autorizacao = false;   // "Autorização [F12]": an existing order in edit (not a new one)
    bool mapear = false;        // "Impr.Mapear": not in edit, not blocked, neither "AP" nor "EX"
    bool imprimir = false;      // "Impr.Pedido": not in edit and not "EX"
    bool caixa = false;         // "Caixa Balcão": as "Impr.Pedido"
    bool caixaVisivel = false;  // the built-in login, or a user with the menu form "formcaixabalcao"
};

// editando: an order is being typed (novo: stored by "&Novo"); pedidoMostrado: the order
// shown outside edit (0: none).
TBotoesPVBalcao BotoesPedidoBalcao(bool editando, bool novo, int pedidoMostrado);
