#pragma once
// "Manutenção de NCM": the NCM codes products name (pro.proncm = ncmnum). A number has
// exactly 8 characters and no two records share one; an NCM a product uses is neither altered
// nor deleted.
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormNCM : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormNCM(QWidget *pai = nullptr);

    void tbAlterarClick() override;
};
