#pragma once
// The two companion windows of the retail register: "Embalagem Alternativa de Produto"
// (TFormProdutoUVE, "formprodutouve") and "Fornecedor Alternativo de Produto"
// (TFormProdutoFPE, "formprodutofpe"). Each shows the product found by "&Buscar" and its
// alternative rows; after "Alterar" a row is typed in the panel above the grid and kept with
// "Incluir" (a key already listed asks what to do with it); "&Gravar" saves them all through
// the window's service. The principal rows and the other companies are never touched.
#include "framework/forms/FormBase.h"
#include "registers/products/retail/DMProduto.h"
#include "registers/products/retail/ServicoCRUDProduto.h"

#include <QMap>

class QComboBox;
class QLineEdit;
class QTableWidget;

class TFormProdutoAlternativo : public TFormBase {
    Q_OBJECT
public:
    TDMProduto DM;

    void AbrirProduto(int procod);
    void tbBuscarClick();
    void tbAlterarClick();
    void tbGravarClick();
    // The row typed in the panel kept in the product (Enter in the last control does it).
    void IncluirLinha();

    QLineEdit *edit(const QString &nome) const { return m_edits.value(nome); }
    QTableWidget *Grade = nullptr;

protected:
    TFormProdutoAlternativo(const QString &titulo, QWidget *pai);
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    // While altering asks "Deseja salvar alterações antes de sair?".
    void FormClose(QObject *sender, TAcaoFechar &acao) override;
    QLineEdit *novoEdit(QWidget *pai, const QString &nome, const QString &rotulo, int maximo = 0, bool numerico = false);
    void mostrar();
    void atualizarEstado();
    QWidget *m_painel = nullptr;
    QWidget *m_ultimoControle = nullptr;
    QMap<QString, QLineEdit *> m_edits;
    QList<QWidget *> m_controlesPainel;

    // What differs between packagings and suppliers.
    virtual TServicoProdutoBase &servico() = 0;
    virtual QString chaveDigitada() const = 0;
    virtual bool chaveExiste(const QString &chave) const = 0;
    virtual void carregarLinha(const QString &chave) = 0;
    virtual void excluirLinha(const QString &chave) = 0;
    virtual void gravarLinha() = 0;                       // raises a refusal
    virtual void limparPainel() = 0;
    virtual void mostrarGrade() = 0;
};

class TFormProdutoUVE : public TFormProdutoAlternativo {
    Q_OBJECT
public:
    explicit TFormProdutoUVE(QWidget *pai = nullptr);
    TServicoCRUDProdutoUVE Servico{DM};

protected:
    TServicoProdutoBase &servico() override { return Servico; }
    QString chaveDigitada() const override;
    bool chaveExiste(const QString &chave) const override;
    void carregarLinha(const QString &chave) override;
    void excluirLinha(const QString &chave) override;
    void gravarLinha() override;
    void limparPainel() override;
    void mostrarGrade() override;
};

class TFormProdutoFPE : public TFormProdutoAlternativo {
    Q_OBJECT
public:
    explicit TFormProdutoFPE(QWidget *pai = nullptr);
    TServicoCRUDProdutoFPE Servico{DM};
    // The five value kinds ("Percentual"/"Valor").
    QComboBox *cbFPEFreteTipo = nullptr, *cbFPEIPITipo = nullptr, *cbFPESTTipo = nullptr, *cbFPEOutrasDespTipo = nullptr,
              *cbFPEOutrasDespFornTipo = nullptr;

protected:
    TServicoProdutoBase &servico() override { return Servico; }
    QString chaveDigitada() const override;
    bool chaveExiste(const QString &chave) const override;
    void carregarLinha(const QString &chave) override;
    void excluirLinha(const QString &chave) override;
    void gravarLinha() override;
    void limparPainel() override;
    void mostrarGrade() override;

private:
    QList<QComboBox *> tipos() const;
};
