#pragma once
// "Relatório de Apuração de Desconto" (menu key formreldesc): its text goes to the print
// manager ("RELATORIO_DESCONTO") as pairs joined by "&", empty fields as empty values; a
// failure (the print manager's abort when no layout is configured) is shown as a warning and
// the window stays.
#include "reports/windows/FormRelatorioParametros.h"

class TFormRelDesc : public TFormRelatorioParametros {
    Q_OBJECT
public:
    explicit TFormRelDesc(QWidget *pai = nullptr);
    QString TextoImpressao() const override;

protected:
    void MostrarFalha(const std::exception &e) override;
};
