#pragma once
// "Tributação de Entrada" (menu key formtribentr): filters, the suppliers of the listed
// links, the entry rule of each of the current supplier's products (operation, ICMS rates,
// IVA, CFOP, CST); "&Alterar" edits them, F7/F8 repeat a row's ICMS rate, CFOP and CST (Ctrl:
// to every supplier) and "&Gravar" writes the altered rows in one transaction. The rules
// themselves live in TributacaoEntrada.h.
#include "framework/forms/FormBase.h"
#include "registers/products/fiscal/TributacaoEntrada.h"

class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TCriadorLookUpDepartamentalizacao;
class TFormTribEntrada : public TFormBase {
    Q_OBJECT
public:
    explicit TFormTribEntrada(QWidget *pai = nullptr);

    QToolButton *tbSelecionar = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbSair = nullptr;
    QTabWidget *Paginas = nullptr;
    QLineEdit *EditFornecedor = nullptr, *EditCeCod = nullptr, *EditAppCod = nullptr, *EditDepCod = nullptr, *EditSecpCod = nullptr,
              *EditCatCod = nullptr, *EditScatCod = nullptr, *EditProduto = nullptr;
    // department > section > category > sub-category, tied together
    TCriadorLookUpDepartamentalizacao *Departamentalizacao = nullptr;
    QRadioButton *rbNaoTributado = nullptr, *rbTributado = nullptr, *rbTodos = nullptr;
    QTableWidget *GradeFornecedores = nullptr;
    QTableWidget *GradeRegras = nullptr;   // the rules of the current supplier

    bool emEdicao() const { return m_edicao; }
    const QList<RegraTributacaoEntrada> &regras() const { return m_regras; }

    void Selecionar();
    void Alterar();
    void Gravar();
    // What typing into a row of the rule grid does: the codes described, the row marked.
    void DefinirValoresLinha(int linha, const RegraTributacaoEntrada &valores);
    // The list of an operation, CFOP or CST cell (a space on it): the code chosen goes into the row.
    void AbrirListaCelula(int linha, int coluna);
    // F7 (every row) / F8 (rows without a rule) from the current rule row; Ctrl: every supplier.
    void RepetirValores(bool somenteNaoInformados, bool todosFornecedores);

protected:
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;

private:
    void mostrarRegras();
    void atualizarLinha(int linha);
    void definirModoEdicao(bool edicao);
    void lerCelula(int linha, int coluna);
    FiltroTributacaoEntrada filtro() const;

    QList<RegraTributacaoEntrada> m_regras;
    QList<FornecedorTributacaoEntrada> m_fornecedores;
    QList<int> m_linhas;
    bool m_edicao = false;
    bool m_preenchendo = false;
};
