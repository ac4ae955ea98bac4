/*
 * Cancels an outgoing invoice: checks it, calls the database function that cancels it and excludes
 * the order it came from, all or nothing. Control runs from the manager to its cancellations and
 * from each of these to a validator, both made late through virtual factories so that the
 * electronic variant swaps in its own classes. Validation can run twice, once when the caller asks
 * for it and again inside the transaction, since the invoice may change in between. Copying the
 * order and warning about unlinked titles are separate steps for after the commit.
 */
#include "sales/invoicing/CancelamentoNotaFiscal.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/documents/RotinasNFe.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/PreChecagensNF.h"
#include "sales/orders/ExclusaoPedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QStringList>

namespace {

// The validator, the cancellation and the manager each load their own record through this, from
// the operation code on the invoice.
void carregarOperacaoDaNota(int nfcod, RegistroOperacaoFiscal &operacao)
{
    CarregarOperacaoFiscal(ValorInteiro(SelecionarValor(QStringLiteral("select nfopnfcod from nf where nfcod = :0"), nfcod)), operacao);
}

} // namespace

// ---------------------------------------------------------------- validators

TValidadorCancelamentoNotaFiscal::TValidadorCancelamentoNotaFiscal(int nfcod, int empresa) : m_nfcod(nfcod), m_empresa(empresa)
{
    carregarOperacaoDaNota(nfcod, m_operacao);
}

// Each check throws, so the order decides which message the user sees when several fail: an
// invoice already cancelled is reported as such even to a user without the permission.
void TValidadorCancelamentoNotaFiscal::Validar()
{
    VerificarJaCancelada();
    VerificarPermissao();
    VerificarEntradaTransferencia();
    VerificarNotasDevolucao();
}

void TValidadorCancelamentoNotaFiscal::VerificarJaCancelada()
{
    // Trimmed, so a status padded with blanks still matches.
    if (ValorTexto(SelecionarValor(QStringLiteral("select nfsta from nf where nfcod = :0 "), m_nfcod)).trimmed() == QLatin1String("EX"))
        throw Excecao(QStringLiteral("Esta nota fical já está cancelada"));
}

void TValidadorCancelamentoNotaFiscal::VerificarPermissao()
{
    if (!ModeloPrivAcaoUsuario::PermitirCancelarNF())
        throw Excecao(QStringLiteral("Você não possui permissão para cancelar notas fiscais."));
}

void TValidadorCancelamentoNotaFiscal::VerificarEntradaTransferencia()
{
    // The positions matter below: 0 number, 1 series, 2 party, 3 company, 4 the operation's
    // opnftopnfcod. The left join keeps the invoice row even without an operation; position 4 is
    // then empty and the check ends.
    const QVariantList nota = SelecionarValor(QStringLiteral("select nfnum, nfserie, nfparcod, nfempparcod, opnftopnfcod from nf "
                                                             "left join opnf on opnfcod = nfopnfcod where nfcod = :0"),
                                              m_nfcod)
                                  .toList();
    if (ValorTexto(nota.value(4)).trimmed() != QLatin1String("TF")) return;
    // the entry at the receiving branch: same number and series, the branches swapped
    const QVariantList entrada =
        SelecionarValor(QStringLiteral("select nfcod, nfsta, nfnum, nfserie, nfparcod, nfempparcod from nf join opnf on opnfcod = nfopnfcod "
                                       "and opnfnat = 'E' where nfnum = :0 and nfserie = :1 and nfparcod = :2 and nfempparcod = :3 "
                                       "order by nfcod limit 1"),
                        {nota.value(0), nota.value(1), nota.value(3), nota.value(2)})
            .toList();
    // An invoice from company 1 to party 2 is matched by an entry with party 1 and company 2. No
    // entry yet, or one already at "EX", lets the cancellation go on.
    if (ValorInteiro(entrada.value(0)) > 0 && ValorTexto(entrada.value(1)).trimmed() != QLatin1String("EX")) {
        // Position 5 is the entry's own company, the receiving branch, where the user has to
        // cancel first.
        const QString empresa = ValorTexto(SelecionarValor(QStringLiteral("select parfan from par where parcod = :0"), entrada.value(5)));
        throw Excecao(QStringLiteral("Para inutilizar/cancelar uma nota de saida de transferencia, é necessário primeiramente cancelar a nota "
                                     "de entrada por transferência entre filiais.\r\nNúmero  : ") +
                      ValorTexto(entrada.value(2)) + QStringLiteral("\r\nSérie   : ") + ValorTexto(entrada.value(3)) +
                      QStringLiteral("\r\nEmpresa : ") + empresa);
    }
}

void TValidadorCancelamentoNotaFiscal::VerificarNotasDevolucao()
{
    // Returns point back through nfdevolnfcod. Those at "EX" or still without a number do not
    // block. Only the one with the lowest code is named, so with several returns the user meets
    // the next on a new attempt.
    const QVariantList devolucao = SelecionarValor(QStringLiteral("select nfnum, nfserie from nf where nfdevolnfcod = :0 and nfsta <> 'EX' "
                                                                  "and nfnum > 0 order by nfcod limit 1"),
                                                   m_nfcod)
                                       .toList();
    if (ValorInteiro(devolucao.value(0)) > 0)
        throw Excecao(QStringLiteral("Para inutilizar/cancelar uma nota, é necessário primeiramente cancelar quaisquer notas de devolução.\r\n"
                                     "Número  : ") +
                      ValorTexto(devolucao.value(0)) + QStringLiteral("\r\nSérie   : ") + ValorTexto(devolucao.value(1)));
}

// The general checks go first, so the protocol check is reached only by an invoice that passed
// them.
void TValidadorCancelamentoNotaFiscalEletronica::Validar()
{
    TValidadorCancelamentoNotaFiscal::Validar();
    VerificarSituacaoSefaz();
}

// Works from the protocol numbers stored in nfe: 0 authorisation, 1 cancellation, 2 voiding of the
// number, 3 denial. An invoice without an nfe row has four empty values and so ends at the "não
// foi enviada" message.
void TValidadorCancelamentoNotaFiscalEletronica::VerificarSituacaoSefaz()
{
    // An operation that issues no NF-e for this company has no protocol to wait for.
    if (!OperacaoEmiteNFe(m_operacao.status, m_operacao.especie, EmpresaUsaNFe(m_empresa))) return;
    const QVariantList p = SelecionarValor(QStringLiteral("select nfe_infprot_nprot,nfe_infcanc_nprot,nfe_infinut_nprot,nfe_infdeneg_nprot "
                                                          "from nfe where nfenfcod = :0 "),
                                           m_nfcod)
                               .toList();
    const auto preenchido = [&p](int i) { return !ValorTexto(p.value(i)).trimmed().isEmpty(); };
    // Tested before the authorisation, because a voided number may have none and would otherwise
    // be refused as not sent.
    if (preenchido(2) || preenchido(3)) return;
    if (!preenchido(0))
        throw Excecao(QStringLiteral("Essa nota não foi enviada para a receita. \r\nPara cancelar essa nota é necessário primeiramente enviar "
                                     "e cancelar na receita."));
    // With the authorisation filled and the other three empty, the invoice still stands at the tax
    // authority, so the local cancellation is refused until a cancellation protocol is stored.
    if (!preenchido(1))
        throw Excecao(QStringLiteral("Essa nota não foi cancelada nem inutilizada na receita. \r\nPara cancelar essa nota é necessário "
                                     "primeiramente cancelar ou inutilizar na receita."));
}

// ---------------------------------------------------------------- cancellations

TCancelamentoNotaFiscal::TCancelamentoNotaFiscal(int nfcod, int empresa, const QString &motivo, bool controleLote)
    : m_nfcod(nfcod), m_empresa(empresa), m_motivo(motivo), m_controleLote(controleLote)
{
    carregarOperacaoDaNota(nfcod, m_operacao);
}

std::unique_ptr<TValidadorCancelamentoNotaFiscal> TCancelamentoNotaFiscal::CriarValidador(int nfcod, int empresa)
{
    return std::make_unique<TValidadorCancelamentoNotaFiscal>(nfcod, empresa);
}

// Handed back through the base pointer; Validar is virtual, so Executar runs the extra protocol
// check without knowing the variant.
std::unique_ptr<TValidadorCancelamentoNotaFiscal> TCancelamentoNotaFiscalEletronica::CriarValidador(int nfcod, int empresa)
{
    return std::make_unique<TValidadorCancelamentoNotaFiscalEletronica>(nfcod, empresa);
}

// Made here rather than in the constructor, where the virtual call would still reach the base
// version and give the electronic variant the plain validator. The object is kept, so the
// operation it loaded is not read again, while its checks query the invoice afresh on each call.
TValidadorCancelamentoNotaFiscal *TCancelamentoNotaFiscal::Validador()
{
    if (!m_validador) m_validador = CriarValidador(m_nfcod, m_empresa);
    return m_validador.get();
}

void TCancelamentoNotaFiscal::Validar() { Validador()->Validar(); }

// Runs no check of its own; Executar puts Validar in front of it.
void TCancelamentoNotaFiscal::CancelarNoBanco()
{
    ExecutarComando(QStringLiteral("select * from f_cancelar_nf(:0, :1, :2)"), {m_nfcod, ParceiroUsuarioLogado, m_motivo});
}

void TCancelamentoNotaFiscal::Executar()
{
    try {
        Validar();
        CancelarNoBanco();
    } catch (const std::exception &e) {
        // Excecao carries its text in mensagem(); other standard exceptions only have what(), read
        // as UTF-8. For invoice 77 the user reads "Erro ao cancelar Nota Fiscal Código: 77" and
        // the reason on the next line.
        const auto *x = dynamic_cast<const Excecao *>(&e);
        throw Excecao(QStringLiteral("Erro ao cancelar Nota Fiscal Código: ") + QString::number(m_nfcod) + QStringLiteral("\r\n") +
                      (x ? x->mensagem() : QString::fromUtf8(e.what())));
    }
}

// ---------------------------------------------------------------- managers

TGerenteCancelamentoNotaFiscal::TGerenteCancelamentoNotaFiscal(int nfcod, const QString &motivo) : m_nfcod(nfcod), m_motivo(motivo)
{
    // The company has to be read before the settings query further down, which binds it.
    m_empresa = ValorInteiro(SelecionarValor(QStringLiteral("select nfempparcod from nf where nfcod = :0"), nfcod));
    carregarOperacaoDaNota(nfcod, m_operacao);
    // A value of 0 or less stands for no order and later switches off both the exclusion and the
    // copy.
    m_pedido = ValorInteiro(SelecionarValor(QStringLiteral("select nfpvcod from nf where nfcod =:0 limit 1"), nfcod));
    m_controleLote = ValorTexto(SelecionarValor(QStringLiteral("select conf_usa_controledelote from conf where confempparcod =:0 "), m_empresa))
                         .trimmed() == QLatin1String("S");
}

TGerenteCancelamentoNotaFiscal::~TGerenteCancelamentoNotaFiscal() = default;

std::unique_ptr<TCancelamentoNotaFiscal> TGerenteCancelamentoNotaFiscal::CriarCancelamento(int nfcod, int empresa, bool controleLote,
                                                                                           const QString &motivo)
{
    return std::make_unique<TCancelamentoNotaFiscal>(nfcod, empresa, motivo, controleLote);
}

std::unique_ptr<TCancelamentoNotaFiscal> TGerenteCancelamentoNotaFiscalEletronica::CriarCancelamento(int nfcod, int empresa,
                                                                                                     bool controleLote, const QString &motivo)
{
    return std::make_unique<TCancelamentoNotaFiscalEletronica>(nfcod, empresa, motivo, controleLote);
}

// The flag, not an empty list, marks the list as made, so an invoice without a company is not
// tried again. The manager keeps ownership; the reference is good only while the manager lives.
const std::vector<std::unique_ptr<TCancelamentoNotaFiscal>> &TGerenteCancelamentoNotaFiscal::Cancelamentos()
{
    if (!m_listaCriada) {
        m_listaCriada = true;
        if (m_empresa > 0) m_cancelamentos.push_back(CriarCancelamento(m_nfcod, m_empresa, m_controleLote, m_motivo));
    }
    return m_cancelamentos;
}

// An empty list passes without an error; Cancelar is what reports that case, by returning false.
void TGerenteCancelamentoNotaFiscal::Validar()
{
    for (const auto &c : Cancelamentos()) c->Validar();
}

bool TGerenteCancelamentoNotaFiscal::Cancelar()
{
    if (Cancelamentos().empty()) return false;
    TControleTransacao::Executar(this, [this] {
        // A throw here leaves the order untouched, and a throw from the order's exclusion also
        // undoes the cancellation, so invoice and order change together or not at all.
        for (const auto &c : Cancelamentos()) c->Executar();
        ExcluirPedidoDaNota();
    });
    return true;
}

void TGerenteCancelamentoNotaFiscal::ExcluirPedidoDaNota()
{
    // An invoice with no order ends here and its cancellation still commits.
    if (m_pedido <= 0) return;
    // the order exclusion wants a reason of the register: the cancellation's own one
    ExecutarComando(QStringLiteral("insert into tme (tmecod, tmedes, tmettme) select coalesce(max(tmecod), 0) + 1, :0, 'P' from tme "
                                   "where not exists (select 1 from tme where tmedes = :0 and tmettme = 'P') on conflict do nothing"),
                    QStringLiteral("CANCELAMENTO DE NOTA FISCAL"));
    // min() settles on the lowest code if the register holds the description more than once, so
    // repeated cancellations use the same one.
    const int motivo = ValorInteiro(SelecionarValor(QStringLiteral("select min(tmecod) from tme where tmedes = :0 and tmettme = 'P'"),
                                                    QStringLiteral("CANCELAMENTO DE NOTA FISCAL")));
    // Two reasons go along: motivo is the code from the register, m_motivo the text given for this
    // cancellation.
    ExcluirPedidoDaNotaCancelada(m_empresa, m_pedido, motivo, m_motivo, ParceiroUsuarioLogado);
}

// True for an order of this company that refers to no other order and that no live order refers
// to. If order 61 points at order 50, then 50 qualifies only once 61 is at "EX".
bool TGerenteCancelamentoNotaFiscal::PodeDisponibilizarPedido()
{
    return m_pedido > 0 && ExisteRegistro(QStringLiteral("select 1 from pv where pvcod = :0 and pvempparcod = :1 and coalesce(pvrefpvcod, 0) = 0 "
                                                         "and not exists (select 1 from pv c where c.pvrefpvcod = pv.pvcod and c.pvsta <> 'EX')"),
                                          {m_pedido, m_empresa});
}

// Does not ask PodeDisponibilizarPedido itself, so a refusal here comes from the server function
// alone.
void TGerenteCancelamentoNotaFiscal::DisponibilizarPedido()
{
    const QVariantList r = SelecionarValor(QStringLiteral("select pvcod_novo, mensagem from f_pedido_salvar_como(:0, :1)"),
                                           {m_pedido, ParceiroUsuarioLogado})
                               .toList();
    const int novo = ValorInteiro(r.value(0));
    // Thrown before the assignment, so a refusal leaves the former message in place. On success
    // with new order 61 the text ends in " - Novo pedido: 61".
    if (novo <= 0) throw Excecao(ValorTexto(r.value(1)));
    m_mensagemPedido = ValorTexto(r.value(1)) + QStringLiteral(" - Novo pedido: ") + QString::number(novo);
}

QString AvisoTitulosNaoLigadosNF(int nfcod)
{
    // "is distinct from" also takes a title whose cprnfcod is null, which a plain <> would drop.
    // One instalment in a status other than X or D is enough to list the title, and exists keeps
    // it to one row however many it has.
    const auto q = AbrirConsulta(QStringLiteral(
                                     "select c.cprcod from nf n join cpr c on c.cprtipo = 'CRC' and c.cprempparcod = n.nfempparcod "
                                     "and c.cprdocnum = n.nfnum and c.cprdocserie = n.nfserie and c.cprparcod = n.nfparcod "
                                     "and c.cprnfcod is distinct from n.nfcod "
                                     "where n.nfcod = :0 and exists (select 1 from cprpg p where p.cprpgcprempparcod = c.cprempparcod "
                                     "and p.cprpgcprcod = c.cprcod and p.cprpgsta not in ('X', 'D')) order by c.cprcod"),
                                 nfcod);
    QStringList titulos;
    for (q->primeiro(); !q->eof(); q->proximo()) titulos << QString::number(q->inteiro(QStringLiteral("cprcod")));
    if (titulos.isEmpty()) return QString();
    return QStringLiteral("Os títulos abaixo têm o número desta nota fiscal, mas não estão ligados a ela: não foram cancelados e "
                          "continuam em aberto.\r\nTítulos: ") +
           titulos.join(QStringLiteral(", "));
}
