#include "finance/titles/model/LancamentoTitulosFinanceiro.h"

#include "finance/titles/model/DMCPR.h"
#include "finance/titles/model/DMCprCprpg.h"
#include "framework/session/Sessao.h"

int TLancamentoTitulosFinanceiro::LancarTitulo(const TTituloLancamento &t)
{
    TDMCprCprpg dm;
    const int empresaAntes = EmpresaAtual;
    EmpresaAtual = t.empresa;   // the title module works in the logged company
    struct Restaura {
        int e;
        ~Restaura() { EmpresaAtual = e; }
    } restaura{empresaAntes};
    dm.AbrirConta(0);
    dm.QCPR.inserir();
    auto c = [&](const char *nome) -> TCampo & { return dm.QCPR.campo(QString::fromLatin1(nome)); };
    c("cprempparcod").definirValor(t.empresa);
    c("cprtipo").definirValor(t.tipo);
    c("cprmodg").definirValor(t.modg);
    c("cprparcod").definirValor(t.parceiro);
    c("cprdevparcod").definirValor(t.devedor);
    c("cprdocnum").definirValor(t.docnum);
    c("cprdocserie").definirValor(t.docserie);
    c("cpr_notafiscal").definirValor(t.notaFiscal);
    if (t.nfcod > 0) c("cprnfcod").definirValor(t.nfcod);
    if (t.servcod > 0) c("cprservcod").definirValor(t.servcod);
    if (t.ctecod > 0) c("cprctecod").definirValor(t.ctecod);
    c("cprprev").definirValor(QStringLiteral("N"));
    c("cprdemi").definirValor(t.lancamento);
    c("cprdlan").definirValor(t.lancamento);
    c("cpr_d_competencia").definirValor(t.lancamento);
    c("cprvt").definirValor(QVariant::fromValue(t.valor));
    c("cprfunparcod").definirValor(ParceiroUsuarioLogado);
    c("cprrcaparcod").definirValor(0);
    c("cpr_cart_codigo").definirValor(1);
    if (t.conta > 0) c("cpr_conta_id").definirValor(t.conta);
    if (t.centroCusto > 0) c("cpr_cc_id").definirValor(t.centroCusto);
    for (const TParcelaLancamento &p : t.parcelas) {
        dm.QCPRPg.inserir();
        auto pc = [&](const char *nome) -> TCampo & { return dm.QCPRPg.campo(QString::fromLatin1(nome)); };
        pc("cprpgcod").definirValor(p.numero);
        pc("cprpgdvenc").definirValor(p.vencimento);
        pc("cprpgdvenco").definirValor(p.vencimento);
        pc("cprpgv").definirValor(QVariant::fromValue(p.valor));
        pc("cprpgtccod").definirValor(p.tipoCobranca);
        pc("cprpgtccodo").definirValor(p.tipoCobranca);
        pc("cprpgsta").definirValor(QStringLiteral("A"));
        pc("cprpg_d_lanc").definirValor(t.lancamento);
        pc("cprpg_d_competencia").definirValor(t.lancamento);
        dm.QCPRPg.gravar();
    }
    dm.Gravar();
    return dm.QCPR.campo(QStringLiteral("cprcod")).inteiro();
}

void TLancamentoTitulosFinanceiro::CancelarTitulo(int titulo, int empresa)
{
    TDMCPR dm;
    dm.AbrirConta(titulo, empresa);
    dm.CancelarConta();
}

ILancamentoTitulos *LancamentoTitulosFinanceiro()
{
    static TLancamentoTitulosFinanceiro instancia;
    return &instancia;
}
