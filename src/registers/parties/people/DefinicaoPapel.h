#pragma once
// What tells the simple role registers apart (drivers, promoters, supervisors, suppliers'
// representatives): the role and its table, the window's names and captions, the party
// columns it requires, its own role columns, the sales-staff category, the delete refusals,
// the search and the listing. One data module (TDMPapel) and one window (TFormPapel) serve
// every declaration; each register is a short declaration of its own.
#include "registers/parties/party/PapelParceiro.h"

#include <QString>
#include <QStringList>
#include <vector>

enum class TTipoCampoPapel { Texto, Data, Marcacao };

// A column of the role table shown in the window.
struct TCampoPapel {
    QString campo;
    QString rotulo;
    QString controle;   // object name of the control
    int tamanho = 0;    // text columns: the most characters
    TTipoCampoPapel tipo = TTipoCampoPapel::Texto;
};

// A delete of the role row is refused with the message when the SELECT (":0" the party code)
// finds a row.
struct TRecusaExclusaoPapel {
    QString sql;
    QString mensagem;
};

struct TDefinicaoPapel {
    TPapelParceiro papel;           // table, key, the words of the delete question, document rule
    QString chaveMenu;              // "formmot"
    QString nomeJanela;             // "FormMot"
    QString legenda;                // window caption
    QString titulo;                 // title panel
    int topicoAjuda = 58;
    QString rotuloDocumento = QStringLiteral("C.P.F.");
    QStringList obrigatorios;       // party columns required besides name and municipality
    bool mostraFantasia = false;    // shown read-only: the save copies the name into it
    bool mostraWww = false;
    bool documentoComLetras = false; // the document edit takes digits, ".", "-", "/" and letters
    QString campoCategoria;         // role column of the sales-staff category (cr), if any
    QString sqlListaMunicipio = QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes");
    std::vector<TCampoPapel> camposPapel;
    std::vector<TRecusaExclusaoPapel> recusas;
    QString sqlBusca;               // "like :0"; the first column is the party code
    QString tituloListagem;
    QString sqlListagem;
};
