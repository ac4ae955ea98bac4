/*
 * Settles the open instalments of an invoice's title through a function that another part of the
 * program registers. The call first checks the caller's permission and the company's setting, then
 * loads the instalments, and hands them over with the cash box only if there are any. Afterwards
 * it fills in the note of the resulting documents.
 */
#include "sales/invoicing/EfetivacaoAutomaticaNota.h"

#include "framework/core/Excecao.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"

namespace {

// The function lives in a local static, created on first use, so it can be registered at any
// moment of the program's start. Until then it is empty.
FuncaoEfetivarParcelasNota &efetivacaoNota()
{
    static FuncaoEfetivarParcelasNota f;
    return f;
}

} // namespace

void DefinirEfetivacaoNota(FuncaoEfetivarParcelasNota efetivar) { efetivacaoNota() = std::move(efetivar); }

// juncao goes among the joins and filtro right after an "and", so filtro must be a non-empty
// condition, in parentheses if it contains an "or". Instalments with a status other than "A" never
// come out.
QString SQLParcelasAbertasOrigem(const QString &juncao, const QString &filtro)
{
    return QStringLiteral(
               "select cprdocnum,cast('X' as char(1)) as check,cprpgtccod,\n"
               "       cprpgv,cprpgdescv \n"
               "       ,cast(cprdocnum ||'-'|| cprdocserie ||'/'|| cprpgcod as varchar(10)) as parcela,\n"
               "       cprdevparcod,cprpgnumdoc,cprpgbancod,cprpgag,cprpgcc,cprpgnn,\n"
               "       cprpg_d_competencia,cpr_cart_codigo,\n"
               "       cprrcaparcod,cprtipo,\n"
               "       cprpgdvenc,cpr_notafiscal,\n"
               "       cprpgcprcod,cprpgcod,cprpgcprempparcod,cpr_conta_id,cpr_cc_id,cprpgsta,\n"
               "       cprpgfunparcod,cprpgdvenco,cprdemi,cprpg_arq_remessa,cprpgdpag,cprpgparc \n"
               "       ,tcdes,tctdoc, pardes as devdes, parfan as devfan \n"
               "       ,conta_descricao as contades,cc_descricao as ccdes \n"
               "       ,bandes \n"
               "from cpr \n"
               "     join cprpg on cprcod = cprpgcprcod \n"
               "                   and cprempparcod = cprpgcprempparcod \n"
               "     join tc    on tccod = cprpgtccod \n"
               "     join par   on parcod = cprdevparcod \n")
        + juncao
        + QStringLiteral("\n"
                         "     left join conta on conta_id = cpr_conta_id \n"
                         "     left join centro_custo on cc_id = cpr_cc_id \n"
                         "     left join ban on bancod = cprpgbancod \n"
                         "where cprpgsta='A' \n"
                         "      and ")
        + filtro + QStringLiteral("\norder by cprdocnum,cprpgdvenc");
}

// The order of the checks matters: a company without a cash box is refused only once an open
// instalment is found, so an invoice with nothing to settle passes.
void EfetivarTituloNotaAutomaticamente(int notaFiscal, bool permitida)
{
    if (!permitida) return;
    const auto conf = AbrirConsulta(QStringLiteral("select confefetivarauto,confcxefetautomatica from nf "
                                                   "join conf on confempparcod = nfempparcod where nfcod = :0"),
                                    notaFiscal);
    if (conf->vazia() || conf->texto(QStringLiteral("confefetivarauto")).trimmed() != QLatin1String("S")) return;
    TDataSet parcelas;
    parcelas.definirSQL(SQLParcelasAbertasOrigem(QStringLiteral("     join nf on nfcod = cprnfcod and nfempparcod = cprempparcod"),
                                                 QStringLiteral("nfcod = :0")));
    parcelas.definirParametros(notaFiscal);
    parcelas.abrir();
    if (parcelas.vazio()) return;
    const int caixa = conf->inteiro(QStringLiteral("confcxefetautomatica"));
    if (caixa <= 0) throw Excecao(QStringLiteral("O caixa para efetivação automática não está configurado"));
    // Calling an empty std::function would throw std::bad_function_call; this gives the user a
    // readable message instead.
    if (!efetivacaoNota()) throw Excecao(QStringLiteral("A efetivação de notas fiscais não está disponível."));
    // The source points at the local dataset, so both are valid just for the duration of the call
    // and the registered function must not keep the pointer.
    TFonteDados fonte(&parcelas);
    efetivacaoNota()(caixa, &fonte);
    // the documents of the invoice's instalments carry the title's note
    ExecutarComando(QStringLiteral("update doc set docobs = 'Referente a saida de Mercadoria' from cde join cpr on cprcod = cdecprpgcprcod "
                                   "and cprempparcod = cdecprpgcprempparcod where cdedoccod = doccod and cdecprpgcprempparcod = docempparcod "
                                   "and cprnfcod = :0 and coalesce(docobs, '') = ''"),
                    notaFiscal);
}
