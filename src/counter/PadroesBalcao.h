#pragma once
// What "&Novo" of the counter order fills in from the company's settings: the configured
// seller, consumer, operation, plan and charge type.

#include <QString>

struct TPadroesBalcao {
    int rca = 0;
    bool rcaFixo = false;      // the configured seller, or the logged employee who is a seller
    int cliente = 0;           // the configured consumer (conf_cli_pvvarejo)
    int operacao = 0;
    int plano = 0;             // only with a consumer
    int cobranca = 0;          // only with a consumer
    QString aviso;             // "O usuário logado não é Vendedor" or ""
};

// The seller: the configured one (conf_rca_pvvarejo) when set; otherwise, unless the company
// lets the seller be changed (conf_pv_altera_rca "S"), the logged employee when he is a
// seller, else none with the warning. The consumer and the operation as configured; the plan
// and the charge type (conf_pp_pvvarejo, conf_tc_pvvarejo) only when there is a consumer.
TPadroesBalcao CarregarPadroesBalcao(int empresa, int usuario);
