#pragma once
// "Manutenção de C.S.T - Código de Substituição Tributária": the ICMS situation codes. The
// record is keyed by the database (cstid), so a code may be changed; no two records share one.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCadCst : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCadCst(QWidget *pai = nullptr);
};
