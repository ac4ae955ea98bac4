#pragma once
// "Apuração de PIS/COFINS" (menu key formlfappiscofins): a period ("Início", "Fim", both at the
// server date) and the logged company; "&Gerar" asks "zb_apura_piscofins_resumo" of the local
// viewer on screen with P_DTINI and P_DTFIM as "yyyy-MM-dd" and P_EMP. Esc closes, Enter moves
// on (the base window's keys); "&Sair" closes.
#include "framework/forms/FormBase.h"
#include "framework/output/RelatorioJasper.h"

class QDateEdit;
class QLabel;
class QToolButton;

// The request "&Gerar" sends, headless.
TRelatorioVisualizador RequisicaoApuracaoPISCOFINS(const QDate &inicio, const QDate &fim, int empresa);

class TFormLFApPISCOFINS : public TFormBase {
    Q_OBJECT
public:
    explicit TFormLFApPISCOFINS(QWidget *pai = nullptr);
    void tbGerarClick();

    QLabel *Panel5;
    QToolButton *tbGerar, *tbSair;
    QDateEdit *Dti, *Dtf;
};
