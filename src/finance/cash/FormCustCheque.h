#pragma once
// "Depósito/Custódia/Desconto de Cheques" (key "formdepcustdescdoc"): the logged company's open
// received cheques; marking one sets its payment date to today, the discount, interest and paid
// value may be typed, and "&Gravar" puts the marked cheques into custody in the box typed
// (TServicoCustodia.Custodiar), one movement each or one for all ("Agrupa Lançamento").
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class TCriadorLookupGrid;
class TFormCustCheque;
inline TFormCustCheque *FormCustCheque = nullptr;

class TFormCustCheque : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormCustCheque(QWidget *pai = nullptr);
    void Estornar() override;   // "&Gravar"

    QLineEdit *EditCxCod, *EditCxDes;
    QLineEdit *EditGrupo, *EditGrupoDes;   // "Grupo de Cliente"
    // shown only as the company's settings allow: conf_agrup_doc_baixa (shown ticked) and
    // conf_permite_agrup_cob_dist (shown unticked); ticking the second ticks the first,
    // unticking the first unticks the second
    QCheckBox *CheckAgrupar, *CheckCobrancasDistintas;
    // "Qt Documentos selecionados", "Valor Total Documentos selecionados", "Valor Total Pago
    // Documentos selecionados"
    QLabel *LabelQtSelecionados = nullptr, *LabelValorSelecionados = nullptr, *LabelValorPagoSelecionados = nullptr;
    TCriadorLookupGrid *LookupGrade = nullptr;

    void AtualizarTotal() override;
    // F9: the text given into the current column's field of every marked row.
    void MesmoValor(const QString &valor);
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

protected:
    void AplicarLado() override;
    QStringList ColunasEditaveis() const override
    {
        return {QStringLiteral("docdpag"), QStringLiteral("docdescb"), QStringLiteral("docjurosb"), QStringLiteral("valor_pag"),
                QStringLiteral("docnum"),  QStringLiteral("docbancod"), QStringLiteral("docag"),     QStringLiteral("doccc"),
                QStringLiteral("doc_conta_id"), QStringLiteral("doctccod"), QStringLiteral("doc_cc_id"),
                // the descriptions the cell lookups fill
                QStringLiteral("banco"), QStringLiteral("conta"), QStringLiteral("cobranca"), QStringLiteral("centro_custo")};
    }
    QString SQLLista() const override;
    TFiltroSQL CondicoesProprias() const override;

private:
    TInstanciaJanela<TFormCustCheque> m_instancia{FormCustCheque, this};
};
