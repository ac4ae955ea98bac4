#pragma once
// "Devolução de Cheques" (key "formdevdoc"): the logged company's received cheques that were
// settled, anticipated or put into custody; each marked row takes its return reason ("Alínea")
// and its return date (the window's "Dt.Devolução" unless typed in the row), and "&Gravar"
// returns them in one run (TServicoDevolucaoCheques.Devolver) into the box typed. A double click
// on the reason cell ticks the row for re-presentation when its reason allows it.
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class TFormDevDoc;
inline TFormDevDoc *FormDevDoc = nullptr;

class TFormDevDoc : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormDevDoc(QWidget *pai = nullptr);
    void Estornar() override;   // "&Gravar"
    // The re-presentation mark of the current row flipped; the refusal shown as a warning.
    void MarcarReapresentacao();
    // "Total Cheques a Devolver" and the sum of the marked cheques' values
    void AtualizarTotal() override;

    QLineEdit *EditCxCod, *EditCxDes;
    QDateEdit *DTPConc;
    // "Situação": "Todos", "Depositado", "Custodiado", "Antecipado", with its own range
    QComboBox *cbSituacao;
    QDateEdit *DtiSit, *DtfSit;
    QCheckBox *CheckQualquerSit;
    // "Cód.Banco", "Agência", "Conta Corrente" of the cheque; "Ordenação": "Nº Cheque",
    // "Dt.Vencimento", "Dt.Emissão", "Cliente" (a change selects again)
    QLineEdit *EditBanco, *EditAgencia, *EditContaCorrente;
    QComboBox *cbOrdem;

protected:
    void AplicarLado() override;
    // the reason's description and the re-presentation mark follow the reason; the grid shows them read-only
    QStringList ColunasEditaveis() const override
    {
        return {QStringLiteral("doctdvchcod"), QStringLiteral("doccheqdevdt"), QStringLiteral("tdvchdes"), QStringLiteral("reap")};
    }
    QString SQLLista() const override;
    QVariantList ValoresLista() const override;
    TFiltroSQL CondicoesProprias() const override;
    QString OrdemLista() const override;
    void DuploClique(int coluna) override;
    // a list with rows: the first row's reason cell takes the focus
    void AposSelecionar() override;

private:
    TInstanciaJanela<TFormDevDoc> m_instancia{FormDevDoc, this};
};
