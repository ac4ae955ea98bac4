#pragma once
// "Relação de Referencias" (menu key frmrelrefcli): customers chosen by seller, sales area,
// locality, route, first charge type, line of activity, state and municipality, each shown with
// its commercial or personal references (five at most) and bank references (two at most);
// printed ("RelCliRef.RAV") and exported to a text file on the desktop. Esc closes, F1 opens
// the help, Enter moves on.
#include "commercial/listings/ReferenciasClientes.h"
#include "framework/forms/FormBase.h"

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;
class TConsulta;
class TFiltrosCodigoRelatorio;

class TFrmRelRefCli : public TFormBase {
    Q_OBJECT
public:
    explicit TFrmRelRefCli(QWidget *pai = nullptr);
    ~TFrmRelRefCli() override;

    QString ObterSQLPesquisa(QWidget *edit, int tipo) const;
    TEntradaReferenciasClientes Entrada() const;
    // The selected customers (nullptr before a selection).
    TConsulta *Clientes() const { return m_clientes.get(); }

    void bbSelecionarClick();   // "&Selecionar"
    void ToolButton1Click();    // "Exportar"
    void tbImprimirClick();     // "&Imprimir"
    // Shows the references of the customer of the grid's row.
    void MostrarReferencias(int linha);
    void FormShow(QObject *sender) override;   // the caption gets the user and company

    QToolButton *tbImprimir, *ToolButton1, *tbAjuda, *tbSair;
    QPushButton *bbSelecionar;
    QLineEdit *EditVen2, *EditAVDes2, *EditRelAv, *EditRelAvDes, *EditLocCod, *EditLocDes2, *EditRotaCod, *EditRotaDes, *EditTcCod, *EditTcDes,
        *EditRaCod, *EditRaDes2, *EditFUF, *EditFMunCod, *EditFMunDes;
    QComboBox *ComboEnd;
    QTableView *DBGridCli, *DBGridRef, *DBGridRefBanc;
    QStandardItemModel *QCli, *QRef, *QRefBanc;

private:
    void narrarMunicipio();
    TFiltrosCodigoRelatorio *m_filtros;
    std::unique_ptr<TConsulta> m_clientes;
};
