#pragma once
// "Composição de Produto": gives a product its raw materials (quantity per composition) and
// its production cost items, and how many finished units one composition yields. The
// composition lives in TDMComposicaoPro; this window binds the entry panels and grids to it.
#include "framework/forms/FormBase.h"
#include "production/composition/ComposicaoProduto.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

class TFormCompPro : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCompPro(QWidget *pai = nullptr);

    // 0 new composition, 1 change, 2 browse.
    void HabilitarEdicao(int modo);
    int modo() const { return m_modo; }
    // (Re)opens the product of EditPro in the current company.
    void AbrirProduto();
    void AtualizarTotais();
    void IncluirMateriaPrima();
    void IncluirItemCusto();
    // The already-listed question after a code's lookup.
    void VerificarMateriaPrimaExistente();
    void VerificarItemCustoExistente();

    void tbNovoClick();
    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    void tbImprimirClick();

    TDMComposicaoPro &dm() { return m_dm; }

    QLineEdit *EditPro = nullptr, *EditDes = nullptr, *EditEmb = nullptr, *EditRef = nullptr, *EditTipo = nullptr, *EditQtdeAcab = nullptr;
    QLineEdit *editMpCod = nullptr, *EditMpDes = nullptr, *EditMpRef = nullptr, *EditMpEmb = nullptr, *EditMpPeso = nullptr,
              *EditMpCusto = nullptr, *Editqtde = nullptr;
    QLineEdit *EditICP = nullptr, *EditICPDes = nullptr, *EditValor = nullptr;
    QToolButton *bbMp = nullptr, *bbICP = nullptr;
    QTableWidget *GridMP = nullptr, *GridICP = nullptr;
    QLabel *LabelCustoMP = nullptr, *LabelPeso = nullptr, *LabelItens = nullptr, *LabelCustoTotal = nullptr;
    QGroupBox *GroupMP = nullptr, *GroupICP = nullptr;

protected:
    void FormShow(QObject *sender) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void criarTela();
    void escolherProduto(bool novo);
    void mostrarGrades();
    void desistir();
    bool gravar();
    TDMComposicaoPro m_dm;
    int m_modo = 2;
};
