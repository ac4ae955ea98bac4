#include "fiscal/books/lfpd/ContextoLFPD.h"

#include "fiscal/books/lfpd/ListasCFOPLFPD.h"
#include "framework/db/Consulta.h"
#include "framework/db/FiltroSQL.h"

QList<int> TContextoLFPD::listaLivro() const { return p.tare ? ListasCFOPLFPD::TareLivro() : ListasCFOPLFPD::Livro(); }

QString TContextoLFPD::origem()
{
    return QStringLiteral(" from nf join opnf on opnf.opnfcod = nf.nfopnfcod join nfi on nfi.nfinfcod = nf.nfcod ");
}

QString TContextoLFPD::condicoes(QVariantList &valores, const QList<int> *lista, int opcoes) const
{
    QString sql = QStringLiteral(" where opnf.opnfsta = 'GC' and coalesce(opnf.opnftopnfcod, '') <> 'AJ' ");
    if (opcoes & EspecieDaOperacao) sql += QStringLiteral("and opnf.opnfesp = 'NF' ");
    else if (!(opcoes & SemEspecie)) sql += QStringLiteral("and nf.nfespecie = 'NF' ");
    if (p.natureza == TNaturezaLFPD::Entradas) sql += QStringLiteral("and opnf.opnfnat = 'E' ");
    else if (p.natureza == TNaturezaLFPD::Saidas) sql += QStringLiteral("and opnf.opnfnat = 'S' ");
    if (!(opcoes & ComCanceladas)) sql += QStringLiteral("and nf.nfsta <> 'EX' ");
    // one placeholder a statement: the values bind in the order their placeholders appear
    sql += QStringLiteral("and nf.nfcadhorario between ") + ParametroSQL(valores, inicio);
    sql += QStringLiteral(" and ") + ParametroSQL(valores, fim);
    sql += QStringLiteral(" and nf.nfempparcod = ") + ParametroSQL(valores, p.empresa) + u' ';
    if (lista) sql += QStringLiteral("and nfi.nficfopcod = any(") + ParametroSQL(valores, ArrayInteirosSQL(*lista)) + QStringLiteral("::integer[]) ");
    return sql;
}

std::unique_ptr<TConsulta> TContextoLFPD::abrir(const QString &sql, const QVariantList &valores) const
{
    auto q = std::make_unique<TConsulta>(sql, banco);
    q->definirParametros(valores);
    q->abrir();
    return q;
}

void TContextoLFPD::memo(const QString &linha) const
{
    if (p.progresso) p.progresso(linha);
}
