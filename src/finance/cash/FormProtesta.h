#pragma once
// "Protesto de Títulos" (key "formprotesta"): the logged company's open receivables, either not
// yet protested ("Não Protestado": "&Protestar" writes value, office, date, portfolio and the
// employee of the marked rows) or protested ("Protestado": "&Estornar" clears that record and
// "Impr.Carta.Protesto" asks the report server for the letter "zb_carta_protesto"). The
// document's status is never touched here; the writes are those of ServicoProtesto.
#include "finance/cash/FormEstornoBaixaBase.h"
#include "framework/forms/InstanciaJanela.h"

class QGroupBox;
class TCriadorLookupGrid;

class TFormProtesta;
inline TFormProtesta *FormProtesta = nullptr;

class TFormProtesta : public TFormEstornoBaixaBase {
    Q_OBJECT
public:
    explicit TFormProtesta(QWidget *pai = nullptr);
    void Estornar() override;   // "&Protestar" / "&Estornar", by the situation of the last selection
    void ImprimirCarta();       // "Impr.Carta.Protesto"

    QComboBox *CBSituacao;      // "Não Protestado" = 0, "Protestado" = 1
    QGroupBox *GrupoPeriodoProtesto;
    QDateEdit *DtIniProtesto, *DtFimProtesto;
    QCheckBox *CheckQualquerProtesto;
    QPushButton *tbCarta;
    TCriadorLookupGrid *LookupCarteira = nullptr;   // the portfolio cell's describe and list

protected:
    void AplicarLado() override;
    QStringList ColunasEditaveis() const override
    {
        return {QStringLiteral("doc_valor_protesto"), QStringLiteral("doc_orgao_protesto"), QStringLiteral("docprotestodt"),
                QStringLiteral("doc_cart_codigo"), QStringLiteral("cart_descricao")};   // the description is read-only in the grid
    }
    QString SQLLista() const override;
    TFiltroSQL CondicoesProprias() const override;
    QString CampoTotal() const override { return QStringLiteral("docv"); }
    void AposSelecionar() override;

private:
    void MudarSituacao();
    void AdicionarListaCarteira(TDataSet &ds);
    int m_situacaoLista = 0;
    TInstanciaJanela<TFormProtesta> m_instancia{FormProtesta, this};
};
