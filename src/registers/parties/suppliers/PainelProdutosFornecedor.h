#pragma once
// The page "Tributação" of the supplier register: the entry tax group of each of the
// supplier's products. A product (only those whose main supplier in the company is this
// supplier) and a group typed or chosen write the pair into the list's cache.
#include <QWidget>
#include <functional>

class QLineEdit;
class QTableView;
class QToolButton;
class TCriadorLookup;
class TListaFornecedor;

class TPainelProdutosFornecedor : public QWidget {
    Q_OBJECT
public:
    TPainelProdutosFornecedor(TListaFornecedor &lista, std::function<bool()> fornecedorEmEdicao, std::function<int()> codigoFornecedor,
                              QWidget *pai = nullptr);

    QLineEdit *EditProduto = nullptr;
    QLineEdit *EditProdutoDes = nullptr;
    QToolButton *bbProduto = nullptr;
    QLineEdit *EditGrupo = nullptr;
    QLineEdit *EditGrupoDes = nullptr;
    QToolButton *bbGrupo = nullptr;
    QTableView *Grade = nullptr;

    // IncluirProdutoTributacao: the product and group of the edits into the list.
    void Incluir();
    // The existing-row question for the product typed (only while the supplier is edited).
    void VerificarExistente();
    void AtualizarEstado();
    void Limpar();

private:
    void carregarLinha();

    TListaFornecedor &m_lista;
    std::function<bool()> m_emEdicao;
    std::function<int()> m_fornecedor;
    TCriadorLookup *m_lookupProduto = nullptr;
    TCriadorLookup *m_lookupGrupo = nullptr;
    QString m_verificado;
};
