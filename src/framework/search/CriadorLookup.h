#pragma once
// The code-entry lookup: binds a code edit (plain, or data-aware through VincularCampo), its
// read-only description edits and its list button to an SQL provider. A typed code is
// described when the edit is left, a code that does not exist (or the button, or a blank
// typed in the edit) opens the list, and the chosen row fills code and descriptions.
//
// The binder takes the edit's enter, change, exit and key press and the button's click only
// where the window has no handler of its own when the binder is created (an exit handler is
// a slot on editingFinished, a change handler one on textChanged, a key press a
// TRotinaTecla, a click one on clicked): then the window's handler stays and calls
// Pesquisar() itself where it wants a lookup. A button's own click is also what the exit
// runs instead of the lookup: while it runs from the exit (SaindoPeloCodigo) the handler's
// Pesquisar(button) speaks for the code edit, so a typed or chosen code is described and only
// a code that does not exist opens the list. Enter and exit mean the focus moving inside the
// window.
#include "framework/search/EventoSQLLookup.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QStringList>

class QAbstractButton;
class QLineEdit;
class QWidget;
class TBancoDados;
class TDataSet;

// Rows of the list whose field, as text, equals the value are drawn in the colour (the order
// windows show blocked customers, "clibloq" = "S", in red).
struct TLookupDestaque {
    QString Campo;
    QString Valor;
    QColor Cor;
};

class TCriadorLookup : public QObject {
    Q_OBJECT
public:
    // The binder belongs to the code control.
    TCriadorLookup(QLineEdit *controle, const QList<QWidget *> &descricoes, QAbstractButton *botao, TEventoSQLLookup provedor);
    static TCriadorLookup *Create(QLineEdit *controle, const QList<QWidget *> &descricoes, QAbstractButton *botao,
                                  TEventoSQLLookup provedor);
    // The dataset is taken from the data-aware edit's own data source, not from the argument.
    static TCriadorLookup *CreateComDataSet(QLineEdit *controle, const QList<QWidget *> &descricoes, QAbstractButton *botao,
                                            TDataSet *dataSet, TEventoSQLLookup provedor);
    TCriadorLookup *Instancia() { return this; }

    QLineEdit *Controle = nullptr;
    QList<QWidget *> Descricoes;
    QList<QWidget *> Dependentes;   // emptied with the descriptions when the code changes
    // On: the dependents are emptied only by a row chosen in the list; a code typed keeps them.
    bool DependentesSoNaEscolha = false;
    QAbstractButton *Botao = nullptr;
    TEventoSQLLookup ProvedorSQL;
    bool SomenteNumeros = true;     // digits, comma, Backspace and Enter only
    bool MultiplaSelecao = false;   // the list allows several rows ("VÁRIOS")
    bool DescreverCodigo = true;    // off: the typed code is searched in the list SELECT
    QString CodigoAoEntrar;
    // Values bound after the code or the pattern (":1", ":2" ...) in the describe and list
    // SELECTs of the plain list (a company code, never pasted into the text).
    QVariantList ParametrosAdicionais;
    // The connection the describe and list questions run on (nullptr: the program's).
    TBancoDados *Banco = nullptr;
    TDataSet *DataSetControle() const;   // a data-aware edit's dataset, or nullptr

    void DefinirEditsDependentes(const QList<QWidget *> &edits, bool soNaEscolha = false)
    {
        Dependentes = edits;
        DependentesSoNaEscolha = soNaEscolha;
    }
    void DefinirDestaque(const QString &campo, const QString &valor, const QColor &cor);
    const TLookupDestaque *Destaque() const { return m_temDestaque ? &m_destaque : nullptr; }

    // The lookup. From the button: the list. From the code edit: describe a changed code (or one
    // whose first description is empty), the list when it does not exist; an unchanged code
    // gets its kept descriptions back. True when a code was found or chosen. The button's own
    // click run by the code edit's exit counts as the code edit.
    bool Pesquisar(QObject *sender);
    // True while the code edit's exit runs the button's own click handler.
    bool SaindoPeloCodigo() const { return m_saindoPeloCodigo; }
    // The typed code searched straight in the list SELECT (DescreverCodigo off): one match is
    // taken, several are listed, none lists everything.
    bool PesquisarDireto();
    // The code without leading zeros differs from the text on entering.
    bool CodigoAlterado() const;
    // The chosen code(s): the code, or the comma list of a multiple choice.
    QStringList CodigosSelecionados() const;
    // The same as quoted SQL literals for report parameters: '12','15' ('' inside a quote);
    // SQL of the program binds CodigosSelecionados() instead.
    QString CodigosSelecionadosSQL() const;
    QString TextoControle() const;

    // Whether the binder runs the code edit's exit; a grid panel that takes the exit over
    // (TPainelGRID::DefinirLookup) turns it off and calls Pesquisar itself.
    bool TrataSaida() const { return m_sair; }
    void EntregarSaida() { m_sair = false; }

signals:
    // A row was chosen in the list the button (or a blank typed in the edit) opened; a list
    // given up emits nothing.
    void EscolhidoNaLista();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void aoEntrar();
    void aoMudar();
    void aoSair();
    void aoTeclar(QChar &tecla);
    bool descreverOuListar();

    bool m_entrar = true, m_mudar = false, m_sair = false, m_teclar = false;
    bool m_cliqueProprio = false;
    bool m_saindoPeloCodigo = false;
    TLookupDestaque m_destaque;
    bool m_temDestaque = false;
};
