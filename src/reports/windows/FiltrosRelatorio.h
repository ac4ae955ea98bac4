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
};

struct TFiltroRelatorio {
    QString grupo;       // caption of the row it stands on (consecutive filters share a row)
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
};

// A filter's value as the window's controls hold it.
struct TValorFiltro {
    QString texto;       // code, typed text, chosen text
    QString descricao;   // a lookup's description (the code list after "VÁRIOS")
    QDateTime data;
    bool marcado = false;
    int indice = 0;
    QString codigosSQL;  // a lookup's chosen codes as quoted literals (CodigosSelecionadosSQL)
};

enum class TDestinoParametros { Visualizador, Gerenciador };

inline const QString kTextoVarios = QStringLiteral("VÁRIOS");

using TParametros = QList<QPair<QString, QString>>;

// One pair per filter, in the filters' order, leaving out the filters that the report asked
// (relatorio) does not take. Raises when the two lists differ in size.
TParametros ParametrosFiltros(const QList<TFiltroRelatorio> &filtros, const QList<TValorFiltro> &valores, TDestinoParametros destino,
                              const QString &relatorio = {});

// "NAME=value&" per pair (ParametroURL), "0" for an empty value.
QString TextoGerenciador(const TParametros &pares);
