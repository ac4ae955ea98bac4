/*
 * Adds and removes the layout rows of one operation with single SQL statements. Input is checked
 * before the insert, and refusals are thrown as Excecao for the window to display.
 */
#include "printing/registers/LayoutsOperacao.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

int IncluirLayoutOperacao(int operacao, const TNovoLayout &layout)
{
    // A code of 0 or less is refused without querying the database; a positive one must already be
    // saved.
    if (operacao <= 0 || !ExisteRegistro(QStringLiteral("select 1 from operacaogerimpr where opgerimprcodigo = :0"), operacao))
        throw Excecao(QStringLiteral("Grave a operação antes de incluir os seus layouts."));
    const QString relatorio = layout.relatorio.trimmed();
    const QString arquivo = layout.arquivo.trimmed();
    if (relatorio.isEmpty()) throw Excecao(QStringLiteral("Campo \"Descrição\" deve ser preenchido!"));
    if (arquivo.isEmpty()) throw Excecao(QStringLiteral("Campo \"Arquivo\" deve ser preenchido!"));
    // Lengths are measured after trimming, so 120 characters plus two outer blanks still pass.
    if (relatorio.size() > 120 || arquivo.size() > 120) throw Excecao(QStringLiteral("Descrição e Arquivo têm até 120 caracteres."));
    if (layout.tipo != QLatin1String("J") && layout.tipo != QLatin1String("M"))
        throw Excecao(QStringLiteral("Campo \"Tipo\" deve ser preenchido!"));
    // The insert returns the generated code itself, so no second query is needed.
    return ValorInteiro(SelecionarValor(QStringLiteral("insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo,"
                                                       " gerimprtipo, gerimprpadrao) values (:0, :1, :2, :3, :4) returning gerimprcodigo"),
                                        QVariantList{operacao, relatorio, arquivo, layout.tipo,
                                                     layout.padrao ? QStringLiteral("S") : QStringLiteral("N")}));
}

void ExcluirLayoutOperacao(int operacao, int layout)
{
    // Zero rows means the layout is gone or belongs to another operation; both are refused alike.
    if (ExecutarComando(QStringLiteral("delete from gerimpr where gerimprcodigo = :0 and gerimpropgerimprcodigo = :1"),
                        QVariantList{layout, operacao}) == 0)
        throw Excecao(QStringLiteral("Selecione um layout de impressão"));
}
