#pragma once
// "Lançamento de Conferência Cega": the checker chooses the loading (or the order) he counts
// and reads each packaging's barcode into the product field (a keyboard-wedge scanner types it
// and presses Enter); in accumulated mode every reading counts one, in typed mode he types
// the quantity. Each count is checked and stored at once; "&Gravar" stores the loading or
// order and completes the products not counted with zero items. The window never shows what
// is expected: only the header of the loading or order.
#include "framework/core/Decimal.h"
#include "framework/crud/FormCRUDDataSet.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TDMConfCega;

class TFormLancConfCega : public TFormCRUDDataSet {
    Q_OBJECT
public:
    explicit TFormLancConfCega(QWidget *pai = nullptr);
    ~TFormLancConfCega() override;

    TDMConfCega *DM = nullptr;

    void tbNovoClick();
    void tbAlterarClick();
    bool tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    // Opens a conference of the company (browse mode).
    bool AbrirConferencia(int cccod);

    // The loading or order code field left: the typed code must be in its list (or is chosen
    // from it); true when one was taken.
    bool DBEditCodigoExit();
    // The product field left (or Enter, as the scanner sends): the barcode resolved and, in
    // accumulated mode, counted.
    void EditcodproExit();
    // Enter in the quantity field (typed mode).
    void EditQtdeEnter();
    // Double click on the items grid: the current item deleted after the question.
    void DBGrid1DblClick();
    void habilitaCabecalho(bool habilitar);
    bool editando() const;

    QGroupBox *gpCarregamento = nullptr;
    QGroupBox *gpPedido = nullptr;
    QLineEdit *DBEdit1 = nullptr;   // cccarcod
    QLineEdit *DBEdit2 = nullptr;   // ccpvcod
    QToolButton *bbCar = nullptr;
    QToolButton *bbPedido = nullptr;
    QLineEdit *EditCarData = nullptr, *EditCarQtdePedidos = nullptr, *EditCarQtdeEntradas = nullptr, *EditCarValor = nullptr,
              *EditCarPeso = nullptr, *EditCarSta = nullptr;
    QLineEdit *EditPvCliparcod = nullptr, *EditPvPardes = nullptr, *EditPvdlanc = nullptr, *EditPvvtate = nullptr, *EditPvSta = nullptr;
    QLineEdit *Editcodpro = nullptr;
    QLineEdit *EditProDes = nullptr;
    QLineEdit *EditUveDes = nullptr;
    QLabel *LabelQtde = nullptr;
    QLineEdit *EditQtde = nullptr;
    QLineEdit *EditEmb = nullptr;      // hidden: the packaging's code
    QLineEdit *EditCodBar = nullptr;   // hidden: the barcode
    QTableWidget *DBGrid1 = nullptr;

protected:
    TFonteDados *CriarDataSource() override;

private:
    void ExibirCabecalho();
    bool BuscarProdutoConferencia();
    void VerificarItemExistente();
    void AdicionarItem(int produto, int embalagem, const Decimal &quantidade);
    void limparPainel();
    void mostrarItens();
    void ajustarEntrada(bool editandoCabecalho);
    QString sqlPesquisa() const;
    QLineEdit *campoCodigo() const;
    // the product code as resolved last (its packaging shown): not read again on leaving
    QString m_produtoResolvido;
};
