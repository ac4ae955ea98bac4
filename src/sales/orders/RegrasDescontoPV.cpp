/*
 * Writes, finds and retires the discount rules in descontopv. The state column descpvsta drives it
 * all: search, change, delete and marking accept only rows in 'D', and marking moves a row to 'U'.
 * The writing statements test the state in their own where clause and judge the outcome by the row
 * count, so no separate read has to stay true until the write.
 */
#include "sales/orders/RegrasDescontoPV.h"

#include "framework/db/ConsultasSQL.h"

namespace {

const QString kAlteracaoRejeitada = QStringLiteral("Alteração Rejeitada. Este Desconto já foi utilizado em pedido de venda!");
const QString kExclusaoRejeitada = QStringLiteral("Exclusão Rejeitada. Este Desconto já foi utilizado em pedido de venda!");

// A code given (> 0) must name an active customer, an active rep or a plan.
void VerificarCodigosRegra(const RegraDescontoPV &regra)
{
    const struct {
        int codigo;
        const char *sql;
        const char *rotulo;
        const char *campo;
    } codigos[] = {
        {regra.cliente, "select 1 from par join cli on cliparcod = parcod where parcod = :0 and parsit = 'A'", "Cliente", "descpvcliparcod"},
        {regra.rca, "select 1 from par join rca on rcaparcod = parcod where parcod = :0 and parsit = 'A'", "RCA", "descpvrcaparcod"},
        {regra.plano, "select 1 from plpg where plpgcod = :0", "Plano", "descpvplpgcod"},
    };
    // Checked in the order customer, rep, plan, and the first bad code throws, so the user sees
    // one message at a time. A code of 0 or less leaves that criterion open and is skipped.
    for (const auto &c : codigos)
        if (c.codigo > 0 && !ExisteRegistro(QString::fromUtf8(c.sql), c.codigo))
            throw ErroRegraDescontoPV(QStringLiteral("Código \"") + QString::fromUtf8(c.rotulo) + QStringLiteral("\" inexistente!"),
                                      QString::fromLatin1(c.campo));
}

} // namespace

int GravarRegraDescontoPV(const RegraDescontoPV &regra, int usuario)
{
    if (regra.percentual <= Decimal(0))
        throw ErroRegraDescontoPV(QStringLiteral("O Percentual de Desconto deve ser maior que Zero."), QStringLiteral("descpvperc"));
    VerificarCodigosRegra(regra);
    const QVariant perc = QVariant::fromValue(regra.percentual);
    if (regra.codigo <= 0) {
        // The code is drawn before the insert so that it can be returned to the caller.
        const int codigo = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('descontopv_descpvcod_seq')")));
        ExecutarComando(QStringLiteral("insert into descontopv (descpvcod, descpvcadusuparcod, descpvcadhorario, descpvacao, descpvsta, "
                                       "descpvrcaparcod, descpvcliparcod, descpvplpgcod, descpvperc) "
                                       "values (:0, :1, now(), 'LANÇAMENTO DE DESCONTO DE PEDIDO DE VENDA', 'D', :2, :3, :4, cast(:5 as numeric))"),
                        {codigo, usuario, regra.rca, regra.cliente, regra.plano, perc});
        return codigo;
    }
    const int linhas = ExecutarComando(QStringLiteral("update descontopv set descpvaltusuparcod = :0, descpvalthorario = now(), "
                                                      "descpvacao = 'ALTERAÇÃO DE DESCONTO DE PEDIDO DE VENDA', descpvrcaparcod = :1, "
                                                      "descpvcliparcod = :2, descpvplpgcod = :3, descpvperc = cast(:4 as numeric) "
                                                      "where descpvcod = :5 and descpvsta = 'D'"),
                                       {usuario, regra.rca, regra.cliente, regra.plano, perc, regra.codigo});
    // No row in 'D' has this code: the rule was used, perhaps after the edit was opened, or it no
    // longer exists. Both cases give the same message.
    if (linhas == 0) throw ErroRegraDescontoPV(kAlteracaoRejeitada);
    return regra.codigo;
}

void ExcluirRegraDescontoPV(int codigo)
{
    if (ExecutarComando(QStringLiteral("delete from descontopv where descpvcod = :0 and descpvsta = 'D'"), codigo) == 0)
        throw ErroRegraDescontoPV(kExclusaoRejeitada);
}

void VerificarRegraAlteravel(int codigo)
{
    // An early check for the screen only; the update in GravarRegraDescontoPV tests the state
    // again, as the rule can be used meanwhile.
    if (ValorTexto(SelecionarValor(QStringLiteral("select descpvsta from descontopv where descpvcod = :0"), codigo)) != QLatin1String("D"))
        throw ErroRegraDescontoPV(kAlteracaoRejeitada);
}

RegraEncontrada BuscarRegraDescontoPV(int cliente, int rca, int plano)
{
    RegraEncontrada r;
    // A null or non-positive criterion matches any order. Sorting counts the criteria set, then
    // prefers a rule with a customer, then the lowest code. For example, a rule for rep and plan
    // (2) beats one for the customer alone (1), but customer and plan beats rep and plan, both
    // having 2.
    const QVariantList linha = SelecionarValor(QStringLiteral(
        "select descpvcod, descpvperc from descontopv "
        " where descpvsta = 'D' "
        "   and (coalesce(descpvcliparcod, 0) <= 0 or descpvcliparcod = :0) "
        "   and (coalesce(descpvrcaparcod, 0) <= 0 or descpvrcaparcod = :1) "
        "   and (coalesce(descpvplpgcod, 0) <= 0 or descpvplpgcod = :2) "
        " order by (coalesce(descpvcliparcod, 0) > 0)::int + (coalesce(descpvrcaparcod, 0) > 0)::int + (coalesce(descpvplpgcod, 0) > 0)::int desc, "
        "          (coalesce(descpvcliparcod, 0) > 0) desc, descpvcod limit 1"),
        {cliente, rca, plano}).toList();
    r.codigo = ValorInteiro(linha.value(0));
    r.percentual = ValorDecimal(linha.value(1));
    return r;
}

bool MarcarRegraDescontoUtilizada(int codigo)
{
    // The state test makes a second call for the same rule change no row and return false.
    return ExecutarComando(QStringLiteral("update descontopv set descpvsta = 'U' where descpvcod = :0 and descpvsta = 'D'"), codigo) == 1;
}
