#pragma once
// Standing goals, one row per party, without a period: per customer (meta_cliente), per
// representative (meta_rca) and per representative as support seller (meta_vendedor_apoio).
// One declaration per table gives its columns and texts; the routines here read, store (one
// row at a time, insert or update in its own transaction), fill and readjust the rows and lay
// out the fixed-width listing, headless.
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

struct TColunaMetaParceiro {
    QString nome;      // table column
    QString titulo;    // grid caption
    bool inteiro;      // the mix goals: stored as whole numbers
};

struct TDeclaracaoMetaParceiro {
    QString caption, cabecalho;
    QString tabela, chave;            // fixed texts, never input
    QList<TColunaMetaParceiro> colunas;
    QString tituloCodigo, tituloNome;
    bool porCliente = false;          // customers chosen by filters; else the active representatives
    QString tituloListagem, primeiraColunaListagem, tituloPrevia;
    int colunaValorListagem = 0, colunaMixListagem = 1;   // indexes into colunas
};

const TDeclaracaoMetaParceiro &DeclaracaoMetaCliente();
const TDeclaracaoMetaParceiro &DeclaracaoMetaRCA();
const TDeclaracaoMetaParceiro &DeclaracaoMetaVendedorApoio();

struct TFiltroMetaCliente {
    int rca = 0, localidade = 0, promotor = 0;   // 0: no restriction
};

struct TLinhaMetaParceiro {
    int codigo = 0;
    QString nome;
    QList<std::optional<Decimal>> valores;   // one per declared column; empty cell: nullopt
};

QList<TLinhaMetaParceiro> LerMetasParceiro(const TDeclaracaoMetaParceiro &d, const TFiltroMetaCliente &filtro = {});
// Stores one row (an empty cell as 0, a mix goal rounded to a whole number), in its own
// transaction; raises on failure with nothing stored.
void GravarLinhaMetaParceiro(const TDeclaracaoMetaParceiro &d, const TLinhaMetaParceiro &linha);

// F9: the typed text as a value of the column, checked before any row ("'abc' não é um valor
// válido."); F10: the value raised or lowered by a percentage, to cents (an empty cell as 0).
Decimal ValorMesmoValor(const QString &texto);
Decimal Reajustar(const std::optional<Decimal> &valor, const Decimal &percentual);

// The listing's pages: every line as printed (fixed width), a page as the lines the page holds.
QList<QStringList> PaginasListagemMetas(const TDeclaracaoMetaParceiro &d, const QList<TLinhaMetaParceiro> &linhas, int linhasPorPagina);
