#pragma once
// The common behaviour of the panels of a customer's child registers: a group box with a
// key edit, input controls and a read-only grid over one child dataset.
// - Leaving the key edit with a changed key that has a row asks "Registro já existente. O
//   que deseja fazer?": "Alterar" loads the row, "Excluir" removes it, "Cancelar" empties.
// - Enter in the last control adds or changes the row (the subclass's gravar), empties the
//   panel and returns to the key; a refused row shows its warning and focuses its control.
// - A double click on the grid brings the row's key back into the key edit and asks.
// - Leaving the group box empties the panel.
// - The inputs are enabled only while the customer is being inserted or changed (and, for a
//   managerial panel, only for a user allowed to change managerial data).
#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;
class QTableView;
class QToolButton;
class TCampo;
class TDMCli;
class TFilhosCliente;
class TFonteDados;

class TGrupoFilhoCliente : public QGroupBox {
    Q_OBJECT
public:
    TGrupoFilhoCliente(const QString &titulo, TDMCli *dm, bool gerencial, QWidget *pai);
    ~TGrupoFilhoCliente() override;

    QLineEdit *EditChave = nullptr;
    QTableView *Grade = nullptr;

    // Enables the inputs by the customer's state; empties the panel.
    void AtualizarEstado();
    // Enter in the last control.
    void Adicionar();
    // The key edit's exit: an existing key asks what to do with its row.
    void VerificarChave();
    virtual void Limpar();

protected:
    TFilhosCliente &filhos() const;
    // Set-up helpers (in this order: the key, the inputs, the last control, the grid).
    QLineEdit *criarEdit(const char *nome, int maximo = 0, bool entrada = true);
    QToolButton *criarBotaoLista(const char *nome);
    QLineEdit *criarDescricao(const char *nome);
    // A code edit (digits only) with its list button and description, bound to the lookup's
    // describe and list SELECTs; the edit is returned, button and description through the pointers.
    QLineEdit *criarCodigo(const char *nome, const char *botao, const char *descricao, const QString &sqlDescricao, const QString &sqlLista,
                           QToolButton **bb, QLineEdit **des);
    void definirChave(QLineEdit *chave);
    void definirUltimo(QWidget *ultimo);
    // The grid's columns: field names, "campo|Título" where the title is not the field's label.
    void definirGrade(TFonteDados *fonte, const QStringList &colunas);
    void adicionarEntrada(QWidget *controle) { m_entradas << controle; }
    // The "+" button that opens the register of the code beside it (its menu key).
    QToolButton *criarBotaoCadastro(const char *nome, const QString &chaveMenu);
    static QHBoxLayout *linha(std::initializer_list<QWidget *> controles);
    // A typed date ("" or the empty mask: null); "A data está incorreta." on the field otherwise.
    static QVariant lerData(const QLineEdit *edit, TCampo &campo);
    static QVariant lerValor(const QLineEdit *edit);   // a typed amount (Decimal); empty: null
    // A double click on the edit opens its text as a mail address.
    void abrirEmailAoClicar(QLineEdit *edit);

    // The family's own steps.
    virtual bool localizar(const QString &chave) = 0;
    virtual void carregar() {}
    virtual void excluir();
    virtual void gravar() = 0;
    virtual QString chaveDaLinha() const = 0;
    // The control that gets the focus when a check refuses the field.
    void ligar(const char *campo, QWidget *controle) { m_controles.insert(QString::fromLatin1(campo), controle); }
    QWidget *controleDoCampo(const TCampo *campo) const;

    bool eventFilter(QObject *objeto, QEvent *evento) override;

    TDMCli *DM;
    const bool m_gerencial;
    QVBoxLayout *m_layout = nullptr;
    QFormLayout *m_form = nullptr;   // the inputs, above the grid
    QList<QWidget *> m_entradas;
    QList<QWidget *> m_limpar;   // emptied by Limpar (besides the key)

private:
    QHash<QString, QWidget *> m_controles;
    QString m_chaveAoEntrar;
    bool m_verificando = false;
};
