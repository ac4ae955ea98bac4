/*
 * Reads one column of the logged company's conf row per call, checking the name before it is put
 * into the SQL text. The typed readers go through LerValor and convert its QVariant, so each call
 * runs a fresh query and keeps nothing between calls.
 */
#include "shell/ModeloConfig.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/session/Sessao.h"
#include "shell/ColunasConf.h"
#include "shell/QueryConf.h"

namespace {
// The list is built on the first call, by expanding the column list with a macro that keeps the
// names whose type token is Senha; names must arrive in the list's own spelling.
bool ehSenha(const QString &coluna)
{
    static const QStringList senhas = [] {
        QStringList l;
#define ZV_SENHA_CONF(tipo, nome) \
    if (QLatin1String(#tipo) == QLatin1String("Senha")) l << QStringLiteral(#nome);
        ZV_COLUNAS_CONF(ZV_SENHA_CONF)
#undef ZV_SENHA_CONF
        return l;
    }();
    return senhas.contains(coluna);
}
} // namespace

QVariant ModeloConfig::LerValor(const QString &coluna)
{
    // Normalised before both checks, so " ConfCarregPvSta " is looked up as confcarregpvsta.
    const QString nome = coluna.trimmed().toLower();
    if (nome.isEmpty()) return {};
    // the column becomes part of the statement: only names from the program's own list
    if (!TQueryConf::colunas().contains(nome) || ehSenha(nome))
        throw Excecao(QStringLiteral("Configuração desconhecida: \"%1\".").arg(coluna));
    return SelecionarValor(QStringLiteral("select ") + nome + QStringLiteral(" from conf where confempparcod =:0"), EmpresaAtual);
}

int ModeloConfig::BloqueioMotoristaEfetivacaoPendente() { return ValorInteiro(LerValor(QStringLiteral("confbloqmotefetpend"))); }
QString ModeloConfig::StatusPedidoCarregamento() { return ValorTexto(LerValor(QStringLiteral("confcarregpvsta"))).trimmed(); }
Decimal ModeloConfig::DiferencaCustoEntrada() { return ValorDecimal(LerValor(QStringLiteral("confdifcustoentrada"))); }
// Only a capital S counts once spaces are trimmed: "S " gives true, "s" or an empty text gives
// false.
bool ModeloConfig::UsaAtualizacaoEntrada() { return ValorTexto(LerValor(QStringLiteral("confusaratualizentrada"))).trimmed() == QLatin1String("S"); }
bool ModeloConfig::UsaAtualizacaoPrecoFuturo()
{
    return ValorTexto(LerValor(QStringLiteral("confusaratualizprecofuturo"))).trimmed() == QLatin1String("S");
}
