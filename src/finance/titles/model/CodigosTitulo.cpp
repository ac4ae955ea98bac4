/*
 * Decides whether the codes typed on a title may be used, and finds codes from the texts users
 * know, such as a tax number or an accounting code. The validity tests depend on the side of the
 * title or on the company's settings, and ValidarCodigosTitulo runs them together, raising the
 * first refusal. The lookups do not apply those tests, so a code they find can still be refused
 * afterwards.
 */
#include "finance/titles/model/CodigosTitulo.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"

namespace {

bool Existe(const TConexaoServico &c, const QString &sql, const QVariant &argumentos) { return !c.abrir(sql, argumentos)->vazia(); }

} // namespace


// A receivable accepts any registered party. A payable also needs it active, a null parsit
// counting as active, and present in at least one of the role tables: rca, cli, forn, fun or prom.
bool ParceiroValidoTitulo(const TConexaoServico &conexao, TLadoTitulo lado, int parceiro)
{
    if (parceiro <= 0) return false;
    if (lado == TLadoTitulo::Receber) return Existe(conexao, QStringLiteral("select 1 from par where parcod = :0"), parceiro);
    return Existe(conexao,
                  QStringLiteral("select 1 from par where parcod = :0 and coalesce(parsit, 'A') = 'A' and (exists (select 1 from rca where rcaparcod = parcod)"
                                 " or exists (select 1 from cli where cliparcod = parcod) or exists (select 1 from forn where forparcod = parcod)"
                                 " or exists (select 1 from fun where funparcod = parcod) or exists (select 1 from prom where promparcod = parcod))"),
                  parceiro);
}

// The two sides split the accounts between them by type: R and E serve receivables, the other
// types payables. Null flags count as shown and active, so only an explicit setting excludes an
// account.
bool ContaValidaTitulo(const TConexaoServico &conexao, TLadoTitulo lado, int conta)
{
    if (conta <= 0) return false;
    const QString lado_ = lado == TLadoTitulo::Receber ? QStringLiteral("conta_tipo in ('R','E')") : QStringLiteral("conta_tipo not in ('R','E')");
    return Existe(conexao,
                  QStringLiteral("select 1 from conta where conta_id = :0 and coalesce(conta_showtela_cpr, 'S') = 'S' and coalesce(conta_status, 'A') <> 'I'"
                                 " and ") + lado_,
                  conta);
}

// With a maximum level configured, only cost centres exactly at that level pass: for 3, levels 2
// and 4 are both refused. A missing conf row, a null or a value of 0 or less lifts the
// restriction. The company is bound twice because each subquery has its own placeholder.
bool CentroCustoValidoTitulo(const TConexaoServico &conexao, int empresa, int centroCusto)
{
    if (centroCusto <= 0) return false;
    return Existe(conexao,
                  QStringLiteral("select 1 from centro_custo where cc_id = :0 and (coalesce((select conf_nivel_maximo_cc from conf where confempparcod = :1), 0) <= 0"
                                 " or cc_nivel = (select conf_nivel_maximo_cc from conf where confempparcod = :2))"),
                  QVariantList{centroCusto, empresa, empresa});
}

int CarteiraPadraoTitulo(const TConexaoServico &conexao)
{
    return ValorInteiro(conexao.valor(QStringLiteral("select cartcod from carteiras order by cartcod limit 1")));
}

// A code of 0 or less counts as not informed and passes here; mandatory fields are the job of
// ExigirCampoTitulo. The order of the tests decides which message appears when several codes are
// wrong.
void ValidarCodigosTitulo(const TConexaoServico &conexao, TLadoTitulo lado, const TCodigosTitulo &c)
{
    if (c.empresa > 0 && !Existe(conexao, QStringLiteral("select 1 from emp where empparcod = :0"), c.empresa))
        throw Excecao(MensagemCodigoInexistente(QStringLiteral("Empresa")));
    if (c.parceiro > 0 && !ParceiroValidoTitulo(conexao, lado, c.parceiro)) throw Excecao(MensagemCodigoInexistente(QStringLiteral("Parceiro")));
    if (c.conta > 0 && !ContaValidaTitulo(conexao, lado, c.conta)) throw Excecao(MensagemCodigoInexistente(QStringLiteral("Conta")));
    if (c.centroCusto > 0 && !CentroCustoValidoTitulo(conexao, c.empresa, c.centroCusto))
        throw Excecao(MensagemCodigoInexistente(QStringLiteral("Centro de Custo")));
    if (c.carteira > 0 && !Existe(conexao, QStringLiteral("select 1 from carteiras where cartcod = :0"), c.carteira))
        throw Excecao(MensagemCodigoInexistente(QStringLiteral("Carteira")));
    if (c.representante > 0 && !Existe(conexao, QStringLiteral("select 1 from rca where rcaparcod = :0"), c.representante))
        throw Excecao(MensagemCodigoInexistente(QStringLiteral("R.C.A.")));
    for (int tc : c.cobrancas)
        if (tc > 0 && !Existe(conexao, QStringLiteral("select 1 from tc where tccod = :0"), tc))
            throw Excecao(MensagemCodigoInexistente(QStringLiteral("Tipo de Cobrança")));
    // Apportionment rows follow the same level rule as the main cost centre, under the same
    // company.
    for (int cc : c.centrosRateio)
        if (cc > 0 && !CentroCustoValidoTitulo(conexao, c.empresa, cc)) throw Excecao(MensagemCodigoInexistente(QStringLiteral("Centro de Custo")));
}

void ExigirCampoTitulo(bool preenchido, const QString &rotulo)
{
    if (!preenchido) throw Excecao(QStringLiteral("É obrigatório o preenchimento do campo \"%1\"").arg(rotulo));
}

int ParceiroPorCNPJCPF(const TConexaoServico &conexao, const QString &texto)
{
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit()) digitos += c;
    // Without this exit an empty text would match parties with no tax number, since the query
    // turns their null into an empty string.
    if (digitos.isEmpty()) return 0;
    // Both sides are reduced to digits, so "12.345.678/0001-90" finds a number stored with or
    // without punctuation. If several parties share it, the lowest code wins.
    return ValorInteiro(conexao.valor(QStringLiteral("select parcod from par where regexp_replace(coalesce(parcnpjcpf, ''), '[^0-9]', '', 'g') = :0"
                                                     " order by parcod limit 1"),
                                      digitos));
}

int ContaPorCodigoContabil(const TConexaoServico &conexao, const QString &texto)
{
    if (texto.trimmed().isEmpty()) return 0;
    // Only the typed text is trimmed here, whereas CentroCustoPorCodigo trims the column too.
    // Among duplicates the lowest conta_id is taken.
    return ValorInteiro(conexao.valor(QStringLiteral("select conta_id from conta where conta_conta_contabil = :0 order by conta_id limit 1"), texto.trimmed()));
}

int CentroCustoPorCodigo(const TConexaoServico &conexao, const QString &texto)
{
    if (texto.trimmed().isEmpty()) return 0;
    return ValorInteiro(conexao.valor(QStringLiteral("select cc_id from centro_custo where trim(cc_codigo) = :0 order by cc_id limit 1"), texto.trimmed()));
}
