#pragma once
// "Relatório de Preço Médio" (menu key frmrelnfi, "Entradas e Saidas por Produto"): the
// average price of products bought or sold in a period, one row per product and packaging of
// the logged company, with the totals of those rows under the grid; printed ("RelNFI.RAV") and
// exported. Esc closes, Enter moves on (the base window's keys).
#include "framework/forms/FormBase.h"
#include "reports/PrecoMedio.h"

#include <QHash>
#include <QPair>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TFrmRelNFI : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelNFI(QWidget *pai = nullptr);

    // The describe (1) or list (2) SELECT of a filter's code edit; empty for any other control.
    QString ObterSQLPesquisa(QWidget *edit, int tipo) const;
    TFiltrosPrecoMedio Filtros() const;
    const TResultadoPrecoMedio &Resultado() const { return m_resultado; }
    // The export's base name: the desktop, "PreçoMedio " and the server's "dd-MM-yyyy hhmmss".
    static QString NomeExportacao();

    void ToolButton1Click();   // "&Selecionar"
    void ToolButton4Click();   // "Exportar"
    void tbImprimirClick();    // "&Imprimir"

    QToolButton *ToolButton1, *ToolButton4, *tbImprimir, *tbAjuda, *tbSair;
    QLineEdit *EditDeppCod, *EditDepPDes, *EditSecpCod, *EditSecpDes, *EditCatCod, *EditCatDes, *EditSCatCod, *EditSCatDes, *EditSegCod,
        *EditSegDes, *EditPro, *EditProDes, *Edit2, *EditForCod, *EditForDes, *EditForAltCod, *EditForAltDes, *EditUF;
    QComboBox *ComboOrdem, *ComboEspecie, *ComboData, *ComboUF;
    QCheckBox *CheckBox1, *CheckQData;
    QDateEdit *Dti, *Dtf;
    QRadioButton *rbEntrada, *rbSaida;
    QTableView *DBGrid1;
    QStandardItemModel *QRelEst;
    QLabel *Panel1;

private:
    QLineEdit *trio(class QGridLayout *grade, int linha, int coluna, const QString &rotulo, const char *codigo, const char *botao,
                    const char *descricao, const QPair<QString, QString> &sql, QLineEdit **descricaoEdit, QLineEdit *extra = nullptr);
    void mostrar();
    QHash<QWidget *, QPair<QString, QString>> m_sql;
    TResultadoPrecoMedio m_resultado;
};
