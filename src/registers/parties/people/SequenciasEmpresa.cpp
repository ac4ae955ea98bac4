/*
 * Names, creates, checks and draws from the number sequences each company has in the database.
 * Names are always built by NomeSequenciaEmpresa, so the existence check and the draw refer to the
 * same sequence.
 */
#include "registers/parties/people/SequenciasEmpresa.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"

namespace {
// The return after the switch is reached only by a value outside the enumeration.
QString prefixo(TSerieEmpresa serie)
{
    switch (serie) {
    case TSerieEmpresa::PedidoCompra: return QStringLiteral("seq_pc");
    case TSerieEmpresa::Titulo: return QStringLiteral("seq_cpr");
    case TSerieEmpresa::PedidoVenda: return QStringLiteral("seq_pv");
    }
    return {};
}

void exigirEmpresaValida(int empresa)
{
    if (empresa <= 0) throw Excecao(QStringLiteral("Código de empresa inválido: %1").arg(empresa));
}

// to_regclass gives null for an unknown name instead of raising an error, so a missing sequence is
// an ordinary "no" and does not abort an open transaction.
bool sequenciaExiste(const QString &nome)
{
    return ExisteRegistro(QStringLiteral("select 1 where to_regclass(:0) is not null"), nome);
}
} // namespace

QString NomeSequenciaEmpresa(TSerieEmpresa serie, int empresa)
{
    exigirEmpresaValida(empresa);
    return prefixo(serie) + QString::number(empresa);
}

QStringList NomesSequenciasEmpresa(int empresa)
{
    return {NomeSequenciaEmpresa(TSerieEmpresa::PedidoCompra, empresa), NomeSequenciaEmpresa(TSerieEmpresa::Titulo, empresa),
            NomeSequenciaEmpresa(TSerieEmpresa::PedidoVenda, empresa)};
}

void CriarSequenciasEmpresa(int empresa)
{
    exigirEmpresaValida(empresa);
    ExecutarComando(QStringLiteral("select f_criar_sequencias_empresa(cast(:0 as integer))"), empresa);
}

// True only when all three exist; the first one missing ends the search.
bool SequenciasEmpresaExistem(int empresa)
{
    for (const QString &nome : NomesSequenciasEmpresa(empresa))
        if (!sequenciaExiste(nome)) return false;
    return true;
}

// The check comes first so that a missing sequence raises a message naming the company and the
// sequence, for example company 12 and "seq_cpr12". A number drawn by nextval is not given back on
// rollback, so a series can have gaps.
long long ProximoNumeroEmpresa(TSerieEmpresa serie, int empresa)
{
    const QString nome = NomeSequenciaEmpresa(serie, empresa);
    if (!sequenciaExiste(nome))
        throw Excecao(QStringLiteral("A empresa %1 não possui a sequência de numeração \"%2\".").arg(empresa).arg(nome));
    return SelecionarValor(QStringLiteral("select nextval(cast(:0 as regclass))"), nome).toLongLong();
}
