/*
 * Loads, checks and saves manual cash movements. Gravar validates the fields, derives the
 * direction from the account, and inside one transaction either inserts through
 * InserirMovimentoCaixaDocumento or updates the stored row. An update takes its locks first and
 * only then reads the movement again and asks RecusaAlteracao, so the decision rests on data that
 * can no longer change underneath it. Every refusal inside Gravar is an exception, which leaves
 * before confirmar is reached.
 */
#include "finance/cash/LancamentoCaixa.h"

#include "finance/titles/model/ConexaoServico.h"
#include "finance/titles/model/MovimentoCaixaDocumento.h"
#include "framework/business/RotinasCaixa.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/session/Sessao.h"

#include <QHash>

namespace {

const QString &MensagemCaixaFechadoLanc()
{
    static const QString m = QStringLiteral("Data de Conciliação não permitida. Caixa fechado.");
    return m;
}

// Refuses a day on or before the box's last closing in the company.
void VerificarFechamentoLanc(const TConexaoServico &conexao, int empresa, int caixa, const QDate &dia)
{
    // With no closing at all, max() still returns one row holding null, which converts to an
    // invalid date-time, so the day is accepted.
    const QDateTime ultimo = conexao
                                 .valor(QStringLiteral("select max(cxfdfech) from cxf where cxfcxempparcod = :0 and cxfcxcod = :1"),
                                        QVariantList{empresa, caixa})
                                 .toDateTime();
    if (ultimo.isValid() && DataBloqueadaPorFechamento(ultimo, dia)) throw Excecao(MensagemCaixaFechadoLanc());
}

void TravarCaixaLanc(const TConexaoServico &conexao, int caixa)
{
    // FOR KEY SHARE lets several savers hold the same box at once but conflicts with FOR UPDATE,
    // such as the one the OFX import takes on it. It also proves that the box exists.
    if (ValorInteiro(conexao.valor(QStringLiteral("select cxcod from cx where cxcod = :0 for key share"), caixa)) != caixa)
        throw Excecao(QStringLiteral("Caixa %1 não encontrado.").arg(caixa));
}

} // namespace

QString TLancamentoCaixa::TextoTipoConta(const QString &tipo)
{
    // An unknown letter yields an empty text, so nothing is appended.
    static const QHash<QString, QString> textos{{QStringLiteral("R"), QStringLiteral("(Receita - Credito)")},
                                                {QStringLiteral("D"), QStringLiteral("(Despesa - Debito)")},
                                                {QStringLiteral("C"), QStringLiteral("(Custo - Debito)")},
                                                {QStringLiteral("I"), QStringLiteral("(Investimento - Debito)")},
                                                {QStringLiteral("E"), QStringLiteral("(Movimentação de Crédito - Credito)")},
                                                {QStringLiteral("S"), QStringLiteral("(Movimentação de Débito - Debito)")}};
    return textos.value(tipo.trimmed());
}

TLancamentoGravado TLancamentoCaixa::Carregar(int empresa, int codigo) const
{
    const TConexaoServico conexao(m_banco);
    // The fields are read by position below, so a column added or moved here must be matched
    // there. The left join keeps a movement whose type row is missing, with an empty sigla.
    const auto q = conexao.abrir(QStringLiteral("select cxmvtcxmvcod, cxmvnumdoc, cxmvcxcod, cxmvv, cxmv_conta_id, cxmv_cc_id, cxmvparcod, cxmv_d_conc,"
                                                " cxmvobs, cxmvsta, coalesce(tcxmvsigla, ''), cxmvtipo, coalesce(cxmvdoccod, 0), cxmvcheckdt"
                                                " from cxmv left join tcxmv on tcxmvcod = cxmvtcxmvcod where cxmvempparcod = :0 and cxmvcod = :1"),
                                 QVariantList{empresa, codigo});
    if (q->vazia()) throw Excecao(QStringLiteral("Movimento de caixa %1 não encontrado nesta empresa.").arg(codigo));
    TLancamentoGravado l;
    l.empresa = empresa;
    l.codigo = codigo;
    l.tipoMovimento = ValorInteiro(q->valor(0));
    l.documento = ValorTexto(q->valor(1)).trimmed();
    l.caixa = ValorInteiro(q->valor(2));
    l.valor = ValorDecimal(q->valor(3));
    l.conta = ValorInteiro(q->valor(4));
    l.centroCusto = ValorInteiro(q->valor(5));
    l.parceiro = ValorInteiro(q->valor(6));
    l.conciliacao = q->valor(7).toDate();
    l.observacao = ValorTexto(q->valor(8));
    l.status = ValorTexto(q->valor(9)).trimmed();
    l.sigla = ValorTexto(q->valor(10)).trimmed();
    l.natureza = ValorTexto(q->valor(11)).trimmed();
    l.documentoVinculado = ValorInteiro(q->valor(12));
    // Reconciled means cxmvcheckdt is filled; the conciliation day in cxmv_d_conc can be set on a
    // movement that is not reconciled yet.
    l.conciliado = !q->valor(13).isNull();
    return l;
}

// The first matching reason wins, so the order of the tests decides which message the user sees. A
// missing movement is not a reason: Carregar throws.
QString TLancamentoCaixa::RecusaAlteracao(int empresa, int codigo) const
{
    const TLancamentoGravado l = Carregar(empresa, codigo);
    // Must precede the general test on documentoVinculado, which would also catch a transfer and
    // answer with the payables and receivables text.
    if (l.documentoVinculado > 0 && l.sigla == QLatin1String("TR"))
        return QStringLiteral("Não é possível alterar movimentos de transferência entre caixas");
    // The closing check reports by exception; here its message becomes the returned reason. Other
    // exception types pass through.
    try {
        VerificarFechamentoLanc(TConexaoServico(m_banco), empresa, l.caixa, l.conciliacao);
    } catch (const Excecao &e) {
        return e.mensagem();
    }
    if (l.documentoVinculado > 0)
        return QStringLiteral("Não será permitido alterar o caixa do movimento pois o mesmo pertence a um lançamento de contas pagar/receber.\n"
                              "Se necessário faça o estorno de baixa");
    if (l.conciliado)
        return QStringLiteral("Não é possível alterar movimentos que já foram conciliados!\nSe necessário faça o estorno da conciliação.");
    if (l.status == QLatin1String("X")) return QStringLiteral("O movimento %1 já está estornado.").arg(codigo);
    return QString();
}

QString TLancamentoCaixa::NaturezaConta(int conta) const
{
    if (conta <= 0) throw Excecao(QStringLiteral("Informe a Conta."));
    // The result is a direction, not the account's kind: kind "C" (Custo) gives "D", while "R" and
    // "E" give "C". An account that doesn't exist returns no row, hence the empty test below.
    const QVariant tipo = TConexaoServico(m_banco).valor(
        QStringLiteral("select case when conta_tipo in ('E','R') then 'C' else 'D' end from conta where conta_id = :0"), conta);
    if (ValorTexto(tipo).isEmpty()) throw Excecao(QStringLiteral("Conta %1 não encontrada.").arg(conta));
    return ValorTexto(tipo);
}

int TLancamentoCaixa::Gravar(const TLancamentoManual &l)
{
    // Comes first, so a missing or unknown account is reported before any other field, and the
    // stored direction never depends on the caller.
    const QString natureza = NaturezaConta(l.conta);
    if (l.tipoMovimento <= 0) throw Excecao(QStringLiteral("Informe o Tipo de Movimentação do Caixa."));
    if (l.caixa <= 0) throw Excecao(QStringLiteral("Informe o Caixa."));
    if (l.valor <= Decimal(0)) throw Excecao(QStringLiteral("Informe o Valor."));
    // 999999.99 is the longest amount of nine characters; 1000000.00 would need ten.
    if (l.valor >= Decimal(1000000)) throw Excecao(QStringLiteral("O Valor deve ter no máximo 9 caracteres."));
    if (l.centroCusto <= 0) throw Excecao(QStringLiteral("Informe o Centro de Custo."));
    if (!l.conciliacao.isValid()) throw Excecao(QStringLiteral("Informe a Data de Conciliação."));
    if (l.documento.size() > 18) throw Excecao(QStringLiteral("O Documento deve ter no máximo 18 caracteres."));

    const TConexaoServico conexao(m_banco);
    TTransacaoServico transacao(conexao, this);
    int codigo = l.codigo;
    if (codigo <= 0) {
        // The lock is taken before the closing check, so a closing that locks the box row FOR
        // UPDATE cannot slip in between check and insert.
        TravarCaixaLanc(conexao, l.caixa);
        VerificarFechamentoLanc(conexao, l.empresa, l.caixa, l.conciliacao);
        TMovimentoCaixaDocumento m;
        m.empresa = l.empresa;
        m.tipoMovimento = l.tipoMovimento;
        m.numeroDocumento = l.documento;
        m.tipo = natureza;
        m.caixa = l.caixa;
        m.valor = l.valor;
        m.conta = l.conta;
        m.centroCusto = l.centroCusto;
        m.conciliacao = l.conciliacao;
        m.obs = l.observacao;
        m.obsHistorico = QStringLiteral("Lancamento no Caixa");
        codigo = InserirMovimentoCaixaDocumento(conexao, m);
        // The party is written by a second update within the same transaction, and only for a new
        // entry; the update branch leaves cxmvparcod alone.
        if (l.parceiro > 0)
            conexao.executar(QStringLiteral("update cxmv set cxmvparcod = :0 where cxmvempparcod = :1 and cxmvcod = :2"),
                             QVariantList{l.parceiro, l.empresa, codigo});
    } else {
        // both boxes locked in code order (the order of every cash writer), then the movement
        const int antigo = ValorInteiro(conexao.valor(QStringLiteral("select cxmvcxcod from cxmv where cxmvempparcod = :0 and cxmvcod = :1"),
                                                      QVariantList{l.empresa, codigo}));
        if (antigo <= 0) throw Excecao(QStringLiteral("Movimento de caixa %1 não encontrado nesta empresa.").arg(codigo));
        // Moving an entry from box 7 to box 3 locks 3, then 7. Two users moving entries in
        // opposite directions therefore ask in the same order and can't deadlock on the boxes.
        // When the box stays the same, only one lock is taken.
        TravarCaixaLanc(conexao, std::min(antigo, l.caixa));
        if (antigo != l.caixa) TravarCaixaLanc(conexao, std::max(antigo, l.caixa));
        conexao.executar(QStringLiteral("select cxmvcod from cxmv where cxmvempparcod = :0 and cxmvcod = :1 for update"), QVariantList{l.empresa, codigo});
        const TLancamentoGravado atual = Carregar(l.empresa, codigo);
        // The old box was read before any lock, so another user may have moved the entry
        // meanwhile; the locks held would then be on the wrong box.
        if (atual.caixa != antigo) throw Excecao(QStringLiteral("O movimento %1 foi alterado por outro usuário. Busque-o novamente.").arg(codigo));
        if (const QString recusa = RecusaAlteracao(l.empresa, codigo); !recusa.isEmpty()) throw Excecao(recusa);
        // RecusaAlteracao covered the stored box and day; this covers the new ones. With a closing
        // on the 15th, moving an entry from the 10th to the 20th fails there, and from the 20th to
        // the 10th fails here.
        VerificarFechamentoLanc(conexao, l.empresa, l.caixa, l.conciliacao);
        // Also records the logged-in user as the one responsible, and stores an empty note as
        // null.
        conexao.executar(QStringLiteral("update cxmv set cxmvtcxmvcod = :0, cxmvnumdoc = :1, cxmvtipo = :2, cxmvcxcod = :3, cxmvv = :4, cxmvfunparcod = :5,"
                                        " cxmv_conta_id = :6, cxmv_cc_id = :7, cxmv_d_conc = :8, cxmvobs = :9"
                                        " where cxmvempparcod = :10 and cxmvcod = :11"),
                         QVariantList{l.tipoMovimento, l.documento, natureza, l.caixa, QVariant::fromValue(l.valor), ParceiroUsuarioLogado, l.conta,
                                      l.centroCusto, l.conciliacao, l.observacao.isEmpty() ? QVariant() : QVariant(l.observacao), l.empresa, codigo});
        // An update writes its own history row here; for a new entry the same text was handed over
        // in obsHistorico.
        conexao.executar(QStringLiteral("insert into cxmvs (cxmvscxmvempparcod,cxmvscxmvcod,cxmvscxmvsta,cxmvsdhi,cxmvsdhf,cxmvsobs,cxmvsparcod)"
                                        " values (:0,:1,'B',localtimestamp,localtimestamp,'Lancamento no Caixa',:2)"),
                         QVariantList{l.empresa, codigo, ParceiroUsuarioLogado});
    }
    transacao.confirmar();
    return codigo;
}
