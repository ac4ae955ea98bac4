#pragma once
// A code row of a register: the data-aware code edit, its list button and its read-only
// description edits, tied together by the code-entry lookup (TCriadorLookup) over the two
// SELECTs the register declares.
#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QToolButton;
class TCriadorLookup;
class TPainelCadastro;

struct TLookupCodigo {
    QString botao{};            // the list button ("bbPrac")
    QString dica{};             // its hint ("Listagem de Praças")
    QStringList descricoes{};   // the description edits ("EditPracDes"), one per describe column
    QString sqlDescricao{};     // ":0" the code; one column per description edit
    QString sqlLista{};         // "like :0": the code, then the descriptions
    QString sqlExibicao{};      // the descriptions of a stored code (empty: sqlDescricao)
    // A "+" button beside the list button that opens the code's own register by menu key
    // (AbrirRotinaPorChave), first naming the menu entry it stands for when one is given.
    QString chaveMais{};
    QString itemMenuMais{};
};

struct TCampoCodigo {
    QLineEdit *codigo = nullptr;
    QToolButton *botao = nullptr;
    QToolButton *botaoMais = nullptr;
    QList<QLineEdit *> descricoes{};
    TCriadorLookup *lookup = nullptr;
    QString sqlExibicao{};

    // The descriptions of the code the record holds now (an empty code clears them).
    void carregarDescricoes() const;
};

TCampoCodigo AdicionarCampoCodigo(TPainelCadastro *painel, const QString &nome, const QString &rotulo, const QString &campo, int maximo,
                                  const TLookupCodigo &lookup);
