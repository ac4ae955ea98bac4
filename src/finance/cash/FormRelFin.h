#pragma once
// "Relatório Financeiro" of payables (key "formcprelfin") or receivables ("formcrrelfin"; the
// side is set once on a new window): the filters of the finance report; "&Gerar" asks the
// report server for zb_relatorio_contas_pagar or zb_relatorio_contas_receber with one P_
// parameter per filter (see src/finance/cash/README.md).
#include "framework/forms/InstanciaJanela.h"
#include "framework/output/FormBaseJasper.h"

class QCheckBox;
class QDateEdit;
class QLineEdit;

class TFormRelFin;
inline TFormRelFin *FormRelFin = nullptr;

class TFormRelFin : public TFormBaseJasper {
    Q_OBJECT
public:
    explicit TFormRelFin(QWidget *pai = nullptr);
    void DefinirTipoRelatorio(const QString &tipo);
    QString TipoRelatorio = QStringLiteral("RECEBER");

    QComboBox *CBDataAb, *ComboBoxSit, *ComboBoxTc, *ComboBoxParceiro, *ComboFlagVNF, *ComboFlagDias, *CBOrdAb;
    QDateEdit *DTP1Ab, *DTP2Ab;
    QCheckBox *CBQDataAb, *CBCrescAb;
    QLineEdit *EditNFAb, *EditDocAb, *EditNNAb, *EditArqRemessaAb, *EditObsAb, *EditObsBoleto, *EditParCodAb, *EditParDesAb, *EditTCCodAb, *EditTCDesAb,
        *EditRcaCod, *EditRcades, *Edit4, *Edit5, *Edit6, *Edit7, *EditContaCod, *EditContaDesAber, *EditGrupoCod, *EditGrupoDes, *editRelCartCod,
        *EditRelCartDes, *EditMunCodAb, *EditMunDesAb, *EditRotaCodAb, *EditRotaDesAb;

protected:
    QString NomeRelatorio() const override;
    void AdicionarParametros(TRelatorioJasper &r) const override;

private:
    TInstanciaJanela<TFormRelFin> m_instancia{FormRelFin, this};
};
