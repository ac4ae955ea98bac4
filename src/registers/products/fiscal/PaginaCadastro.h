#pragma once
// A tab page of a register window whose rows are bound through the window's panel
// (TPainelCadastro): labelled rows, optionally inside titled groups, of edits, value edits,
// choices, check boxes, memos and code lookups.
#include "framework/search/EventoSQLLookup.h"
#include "registers/parties/party/CampoCodigo.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLineEdit;
class QPlainTextEdit;
class TPainelCadastro;

using TOpcoesCombo = QList<QPair<QString, QVariant>>;

class TPaginaCadastro : public QWidget {
public:
    TPaginaCadastro(TPainelCadastro *painel, QWidget *pai = nullptr);

    // The rows that follow go into a titled group (an empty title: back to the page itself);
    // beside the group before it (aoLado), in one band, when that group was the last row.
    void grupo(const QString &titulo, bool aoLado = false);
    QLineEdit *texto(const QString &nome, const QString &rotulo, const QString &campo, int maximo);   // capitals, no accents
    QLineEdit *numero(const QString &nome, const QString &rotulo, const QString &campo, int maximo);  // digits
    QLineEdit *valor(const QString &nome, const QString &rotulo, const QString &campo);               // decimal comma
    QComboBox *opcoes(const QString &nome, const QString &rotulo, const QString &campo, const TOpcoesCombo &opcoes);
    QCheckBox *marcacao(const QString &nome, const QString &rotulo, const QString &campo);
    QPlainTextEdit *memo(const QString &nome, const QString &rotulo, const QString &campo);
    // A code edit with its list button and description edits over the provider's SELECTs; the
    // edit keeps digits only unless told otherwise. An empty column: the caller binds the edit.
    // (The same holds for a check box.)
    TCampoCodigo codigo(const QString &nome, const QString &rotulo, const QString &campo, int maximo, const QString &botao,
                        const QStringList &descricoes, TEventoSQLLookup provedor, bool somenteNumeros = true);

private:
    void linha(const QString &rotulo, const QList<QWidget *> &controles);

    TPainelCadastro *m_painel;
    QFormLayout *m_pagina;
    QFormLayout *m_atual;
    QHBoxLayout *m_faixaGrupos = nullptr;   // the band of the last group added
};

// A provider that answers the two SELECTs for the one edit it serves.
TEventoSQLLookup ProvedorCodigo(const QString &sqlDescricao, const QString &sqlLista);
