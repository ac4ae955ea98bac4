#pragma once
// The filters of a report parameter window, declared once per window, and the headless
// builder that turns their values into the report's parameters: for the local viewer
// (dates "yyyy-MM-dd") or as the print manager's text (pairs "NAME=value&", dates
// "dd/MM/yyyy", values encoded so that no typed text adds or splits a pair). An empty value
// goes as "0".
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

enum class TTipoFiltro {
    Data,          // one date picker
    QualquerData,  // check box "Qualquer data": "S" / "N"
    Indice,        // option group or list: the item's index plus `deslocamento`
    Codigos,       // option group or list: one code text per item (`codigos`)
    Lookup,        // code edit with its list: the code as typed
    LookupVarios,  // the same with several rows: "VÁRIOS" sends the description's code list
    Texto,         // free text as typed
    Padrao,        // text matched with like: "%" + text + "%"
    Marcado,       // check box: `marcado` / `desmarcado`
    Crescente,     // check box "Crescente": "A" / "D"
    ListaBanco,    // list filled from the database, "Todos" first: the text chosen
    LookupVazio,   // whether a code edit is empty: "S" when it is, "N" when a code is there
    CodigosSQL,    // code edit with its list of several rows, sent as quoted SQL literals: '0'
                   // when empty, '0','CT' for one code, 'CT','VE' for a multiple choice
    Operacoes,     // one check box per item (`itens`), all checked at opening: the quoted codes
                   // (`codigos`) of the checked ones joined by ",": 'VE','TR'; none: "0"
    Ano,           // date picker shown as a year: the year's four digits
    Numero,        // spin edit without bounds: its value in decimal
};

struct TFiltroRelatorio {
    QString grupo;       // caption of the row it stands on (consecutive filters share a row)
    QString secao;       // the title of the section it opens or belongs to (empty: none)
    QString rotulo;      // its own caption within the row ("De", "Até", "Fornecedor"), may be empty
    TTipoFiltro tipo = TTipoFiltro::Texto;
    QString parametro;   // "P_..."
    // Indice, Codigos, ListaBanco: the items; radio: shown as a radio group
    QStringList itens;
    QStringList codigos;
    int deslocamento = 0;
    bool radio = false;
    int itemInicial = 0;
    // Marcado
    QString marcado = QStringLiteral("S");
    QString desmarcado = QStringLiteral("N");
    bool inicial = false;
    // Data: with the time
    bool comHora = false;
    // Lookup: describe (":0" the code) and list ("like :0") SELECTs
    QString sqlDescricao;
    QString sqlLista;
    // ListaBanco: the SELECT of the distinct values
    QString sqlValores;
    // Texto: sent as prefixo + the text without its outer blanks (an empty edit sends prefixo)
    QString prefixo;
    // Texto, Padrao: every "," turned into "." when the edit is left
    bool virgulaParaPonto = false;
    // Lookup: digits only (off: codes of letters); the code's length; described by the describe
    // SELECT (off: the typed code is searched in the list); a description edit; the logged
    // user's employee bound as ":1" of both SELECTs
    bool somenteNumeros = true;
    int tamanhoMaximo = 0;
    bool descrever = true;
    bool comDescricao = true;
    bool doUsuario = false;
    // The filter has no control of its own: it reads the control of the filter of this parameter
    QString controleDe;
    // Sent only when the window asks one of these reports (empty: always)
    QStringList somenteRelatorios;
    // Lookup, LookupVarios, Texto: the text read as a whole number, 0 when empty or not one
    // ("VÁRIOS" gives 0)
    bool inteiro = false;
    // Indice, Codigos, ListaBanco: an editable list; a typed text that is no item selects none
    // (Indice: index -1, so -1 + deslocamento; Codigos: no pair at all)
    bool editavel = false;
    // ListaBanco: its first item ("Todos"; empty: none)
    QString primeiroItem = QStringLiteral("Todos");
    // The pair is left out when its value is empty (a status box unchecked, "Todos" of a list
    // whose code is empty)
    bool omitirVazio = false;
    // Lookup: the logged company bound as ":1" of both SELECTs
    bool daEmpresa = false;
    // Lookup: a caption before the description edit ("Descrição UF")
    QString rotuloDescricao;
    // Lookup: off, the window ties its own binder to the controls (the classification cascade)
    bool vincularLookup = true;
    // ListaBanco: every blank of the chosen text turned into "_" by the database
    bool espacoParaSublinhado = false;
    // Shown right after the filter of this parameter (on its row when they share the caption),
    // wherever it stands in the send order; empty or an unknown parameter: at its own place
    QString aposFiltro;
    // Shown on the window's bottom row beside "Formato", in a box of its caption, instead of
    // among the filters (its place in the send order stays)
    bool linhaComando = false;
};

// A filter's value as the window's controls hold it.
struct TValorFiltro {
    QString texto;       // code, typed text, chosen text
    QString descricao;   // a lookup's description (the code list after "VÁRIOS")
    QDateTime data;
    bool marcado = false;
    int indice = 0;
    QString codigosSQL;  // a lookup's chosen codes as quoted literals (CodigosSelecionadosSQL)
    QList<bool> marcacoes;   // Operacoes: each box checked or not, in the items' order
    int numero = 0;          // Numero: the spin edit's value
};

enum class TDestinoParametros { Visualizador, Gerenciador };

inline const QString kTextoVarios = QStringLiteral("VÁRIOS");

using TParametros = QList<QPair<QString, QString>>;

// One pair per filter, in the filters' order, leaving out the filters that the report asked
// (relatorio) does not take. Raises when the two lists differ in size.
// vazioComoZero off: an empty value stays empty.
TParametros ParametrosFiltros(const QList<TFiltroRelatorio> &filtros, const QList<TValorFiltro> &valores, TDestinoParametros destino,
                              const QString &relatorio = {}, bool vazioComoZero = true);

// "NAME=value&" per pair (ParametroURL), "0" for an empty value.
QString TextoGerenciador(const TParametros &pares);

// A value of a print-manager text encoded so that it can neither end its pair nor start
// another: "&", "=", "%", "+", "#" and blanks percent-encoded (as ParametroURL does; the
// quote stays, so 'VE','TR' reads as written). The print manager decodes it.
QString CodificarValorImpressao(const QString &valor);
// The whole number a text holds, 0 when it holds none.
int InteiroOuZero(const QString &texto);
