#pragma once
// "Relatório de Preço Médio" (menu key frmrelprecmedio, "Preço Médio"): the quantity, amount
// and average unit price of every product per fiscal operation over a period of issue dates,
// with the totals of the rows under the grid; printed ("PrecoMedio.RAV") and exported to the
// desktop. Enter moves on; Esc and F1 are the controls' own.
#include "commercial/listings/PrecoMedioVenda.h"
#include "framework/forms/FormBase.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;
class TFiltrosCodigoRelatorio;

class TFrmRelPrecMedio : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelPrecMedio(QWidget *pai = nullptr);

    // The describe (1) or list (2) SELECT of a filter's code edit; empty for any other control.
    QString ObterSQLPesquisa(QWidget *edit, int tipo) const;
    TEntradaPrecoMedioVenda Entrada() const;
    const QList<TLinhaPrecoMedioVenda> &Linhas() const { return m_linhas; }
    const TTotaisPrecoMedioVenda &Totais() const { return m_totais; }
    // The export's base name: the desktop, "PreçoMedio " and the server's "dd-MM-yyyy hhmmss".
    static QString NomeExportacao();

    void ToolButton1Click();   // "&Selecionar"
    void ToolButton4Click();   // "Exportar"
    void tbImprimirClick();    // "&Imprimir"

    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormShow(QObject *sender) override;   // the caption gets the user and company

    QToolButton *ToolButton1, *ToolButton4, *tbImprimir, *tbAjuda, *tbSair;
    QDateEdit *DTP1Qui, *DTP2Qui;
    QLineEdit *EditPro, *EditProDes, *Edit2, *EditForCod, *EditForDes, *EditForAltCod, *EditForAltDes, *EditDeppCod, *EditDepPDes,
        *EditSecpCod, *EditSecpDes, *EditCatCod, *EditCatDes, *EditSCatCod, *EditSCatDes, *EditSegCod, *EditSegDes;
    QComboBox *ComboOrdem;
    QCheckBox *CheckBox1;
    QTableView *DBGrid1;
    QStandardItemModel *QRelEst;
    QLabel *Panel1;

private:
    void mostrar();
    TFiltrosCodigoRelatorio *m_filtros;
    QList<TLinhaPrecoMedioVenda> m_linhas;
    TTotaisPrecoMedioVenda m_totais;
    // the statement of the last selection, which the export reads again row by row
    std::optional<TFiltroSQL> m_sql;
};
