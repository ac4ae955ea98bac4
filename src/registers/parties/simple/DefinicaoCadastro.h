#pragma once
// The declaration of a simple register: the window's names and captions, its table and key,
// its input rows, the search and listing SELECTs and the reference checks before a delete.
// One generic window (TFormCadastroSimples) and one generic model (ModeloCadastroSimples)
// run any declaration; a register that needs a rule of its own adds it to a model derived
// from the generic one.
#include "registers/parties/party/CampoCodigo.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// The control of an input row.
enum class TipoEntrada {
    Texto,       // capitals without accents
    TextoLivre,  // as typed, letter case kept (file names, keys compared exactly)
    Numero,      // digits only
    Decimal,     // a decimal value with the comma
    Data,        // a date editor
    Opcoes,      // a choice among fixed values
    Marcacao,    // a check box: "S" ticked, "N" not
    Codigo,      // a code with its lookup
    Memo,        // a long text kept apart from the row (sqlLeitura / sqlGravacao)
};

struct TOpcaoEntrada {
    QString texto{};
    QString valor{};
};

struct TEntradaCadastro {
    QString controle{};        // object name of the control ("DBEdit1")
    QString rotulo{};          // the row's caption
    QString campo{};           // the column
    TipoEntrada tipo = TipoEntrada::Texto;
    int tamanho = 0;         // characters that fit (texts and typed codes)
    bool obrigatorio = false;
    QString rotuloCampo{};     // the field's name in messages (empty: the caption)
    QVariant inicial{};        // the value of a new record
    QList<TOpcaoEntrada> opcoes{};   // Opcoes
    TLookupCodigo lookup{};          // Codigo
    // Memo: ":0" the record's code; the write ":0" the text, ":1" the code. The memo is no
    // column of the record's SELECT: it is read when a record is shown and written inside the
    // save's transaction, right after the row, only when it changed.
    QString sqlLeitura{};
    QString sqlGravacao{};
    // Consecutive rows of one group sit in a box with this caption (empty: no box).
    QString grupo{};
};

// A typed value no other record may hold: refused before the save (on a new record, or when
// the field changed) while the SELECT (":0" the value) finds a row, with the message ("%1"
// the value). A duplicate stored meanwhile by another workstation reaches the database's
// unique index and gets the same message; nothing is written and the record stays as typed.
struct TUnicidade {
    QString campo{};
    QString sql{};
    QString mensagem{};
    bool somenteInclusao = false;   // checked on a new record only
};

// A delete is refused with the message while the SELECT finds a row; its parameters are the
// record's key columns, in order.
struct TRecusaExclusao {
    QString sql{};
    QString mensagem{};
};

struct TDefinicaoCadastro {
    QString objeto{};             // "FormPrac"
    QString legenda{};            // window caption
    QString titulo{};             // title panel
    QString chaveMenu{};          // the menu key whose rights the window reads
    int topicoAjuda = 38;
    QString tabela{};
    QStringList chaves{};         // the key columns; the last is the record's own code (shown, numbered)
    QString sequencia{};          // empty: "seq_" + table
    QString campoDescricao{};
    QString textoEntidade{};      // "a Praça"
    QString sqlBusca{};           // "like :0" (empty: code and description by the description)
    QString campoFocoBusca{};     // focused after a search (empty: the description)
    bool limitarBusca = true;   // " limit 200"
    QString tituloListagem{};     // empty: no listing
    QString sqlListagem{};        // empty: code and description ordered by the description
    QString dicaListagem{};
    bool ajuda = true;          // the help button
    QStringList colunas{};        // columns of the record that no row shows (set by the model)
    std::vector<TEntradaCadastro> entradas{};   // empty: the description alone (40 characters, required)
    std::vector<TRecusaExclusao> recusasExclusao{};
    bool recusaExclusaoAdvertencia = false;   // the refusal shown as a warning (else information)
    // With memos or unique values the save runs in one transaction owned by the window (row,
    // then memos); a failure rolls it back and puts the record back as typed.
    std::vector<TUnicidade> unicidades{};
    // "&Duplicar": a new record from the one shown (DuplicarRegistro: its columns, the
    // description followed by " - COPIA"); the save gives it a new code.
    bool duplicar = false;
    // The search rows whose field (a column of sqlBusca) holds the value are drawn in the
    // colour (the inactive boxes and accounts, "I", in red); empty: rows uncoloured.
    QString campoStatusBusca{};
    QString valorDestaqueBusca = QStringLiteral("I");
    QColor corDestaqueBusca = QColor(Qt::red);
    // Consecutive check boxes share a row, this many to a row (a register of many flags then
    // fits a laptop screen); 1: one to a row.
    int marcacoesPorLinha = 1;
};

// The declaration with what it left to the common form filled in: the search and listing of
// code and description, the description row.
TDefinicaoCadastro CompletarDefinicao(TDefinicaoCadastro definicao);
