#pragma once
// The filter box of the advance lists ("Vales Abertos", "Vales Quitados"): date kind, the two
// dates or "Qualquer Data", person, note, value, charge type (settled list only), order and
// "Crescente". It only reads the controls into a TFiltroVales; the lists bind every value.
#include "finance/titles/payroll/ListasVale.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

class TPainelFiltroVale : public QWidget {
public:
    // sufixo names the controls ("Ab", "Qui"); quitados adds "D.Baixa" and the charge type.
    TPainelFiltroVale(const QString &sufixo, bool quitados, QWidget *pai);

    QComboBox *RGTipoData, *CBOrdem;
    QDateEdit *DtDe, *DtAte;
    QCheckBox *CheckQData, *CheckCrescente;
    QLineEdit *EditParceiro, *EditObs, *EditValor, *EditTC = nullptr;
    QLabel *LabelParceiro, *LabelFantasia, *LabelTC = nullptr;

    TFiltroVales Ler() const;
    void DefinirDatas(const QDate &data);
};
