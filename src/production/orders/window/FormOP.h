#pragma once
// "Manutenção de Ordens de Produção": types, changes, prints and deletes the production
// orders of the company. A composed product is chosen (by code, reference or barcode), its
// stock and its composition's materials are shown with what the typed compositions need and
// what is available, and the item goes into the order; reprocessing materials may be added.
// The order and its checks live in TEdicaoOrdemProducao; this window binds the controls.
#include "framework/forms/FormBase.h"
#include "production/orders/ServicoOrdemProducao.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;
class QToolButton;
class QPushButton;

class TFormOP : public TFormBase {
    Q_OBJECT
public:
    explicit TFormOP(QWidget *pai = nullptr);
    ~TFormOP() override;

    void tbNovoClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbExcluirClick();
    void tbBuscarClick();
    void tbImprimirClick();

    // Shows a saved order (0: none).
    void CarregarOrdem(int opcod);
    void BuscarProdutoDigitado();
    void VerificarItemExistente();
    void CarregarProduto();
    void IncluirItem();
    void LimparProduto();
    // "Reprocesso": the dialog, then its material into the list (with a preset row when changing one).
    void IncluirReprocesso(int linhaPreset = -1);
    void PreencherMateriaPrima(const TMaterialOP &m);
    void RecalcularQtdeFinal();
    // Cycles "Pro." -> "Ref." -> "C.B.".
    void bbSetaClick();

    TEdicaoOrdemProducao &edicao() { return m_ed; }
    const QList<TMaterialOP> &materiasProduto() const { return m_materias; }

    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditDtLanc = nullptr, *EditFunc = nullptr, *EditFuncDes = nullptr;
    QTabWidget *PageControl = nullptr;
    QLineEdit *Editcodpro = nullptr, *EditEmbCod = nullptr, *EditRef = nullptr, *EditDes = nullptr, *EditEmbDes = nullptr;
    QLineEdit *EditEstoque = nullptr, *EditReservada = nullptr, *EditBloqueada = nullptr, *EditDisponivel = nullptr, *EditQtdeAcab = nullptr;
    QLineEdit *EditQtde = nullptr, *EditQtdeAte = nullptr;
    QToolButton *bbPro = nullptr, *bbseta = nullptr;
    QPushButton *bbReprocesso = nullptr;
    QTableWidget *GridProMP = nullptr, *GridItens = nullptr, *GridComposicao = nullptr;
    QPlainTextEdit *MemoObs = nullptr;

protected:
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void criarTela();
    void atualizarEstado();
    void mostrarOrdem();
    void mostrarComposicao();
    void mostrarMateriais();
    bool gravar();
    void desistir();
    void escolherDaLista();
    TEdicaoOrdemProducao m_ed;
    QList<TMaterialOP> m_materias;   // the material list of the product being typed
    QString m_codigoAoEntrar;
    bool m_pesquisando = false;
};
