#pragma once
// "Manutenção do Gerenciador de Impressão": one layout of the print manager, its text in the
// manager's list ("Relatório"), its operation, its report, drawn page or layout key
// ("Arquivo", kept as typed: the layouts compare it exactly), "Tipo de Impressão" (Jasper or
// Matricial) and whether it starts selected ("Padrão").
#include "registers/parties/simple/FormCadastroSimples.h"

class TFormCadGerImpr : public TFormCadastroSimples {
    Q_OBJECT
public:
    explicit TFormCadGerImpr(QWidget *pai = nullptr);
};
