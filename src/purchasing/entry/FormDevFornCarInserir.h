#pragma once
// "Inserir Produtos Manualmente": the products of a loading without a map file, picked by
// hand among the chosen supplier's products with their free stock and what is still
// returnable; on "OK" the return window takes the list.
#include "purchasing/entry/DevolucaoCarregamento.h"

#include <QDialog>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

class TFormDevFornCarInserir : public QDialog {
    Q_OBJECT
public:
    static inline const QString TituloPainel = QStringLiteral("INSERIR PRODUTOS MANUALMENTE [v24.10.22.01]");

    explicit TFormDevFornCarInserir(QWidget *pai = nullptr);

    int Fornecedor = 0;   // set by the caller before showing

    QLabel *PanelTitulo;
    QGroupBox *GroupBoxProd;
    QLineEdit *EditProCod, *EditProDes, *EditRef, *EditCodForn, *EditEmbalagem, *EditQtdeDisp, *EditQtdeDispDevol, *EditQtdeEntr;
    QToolButton *bbPro;
    QTableWidget *QueryProd;   // "Produtos inseridos"
    QPushButton *bbOK, *bbLimpar, *bbCancelar;

    // the list as the return window reads it
    std::vector<TItemCarregamento> Itens() const;

    // The describe (1) and list (2) statements of the product edit, the supplier bound after
    // the code or pattern.
    QString ELookUP(int tipo) const;
    void SairProduto();
    void ListarProdutos();
    void IncluiPro();
    void LimparTabela();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *e) override;

private:
    bool buscarProduto();
    void copiaPro();
    void mostraDados();
    void limparGrupo();
    int linhaDoProduto(int produto) const;
    QString m_codigoAoEntrar, m_descricaoAoEntrar;
    bool m_pesquisando = false;
};
