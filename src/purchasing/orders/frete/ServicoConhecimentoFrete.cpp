/*
 * Loads, checks, saves and deletes the freight bills of one company, with their instalments, their
 * title, the links to their invoices and the freight and costs of the invoices' items. A save
 * checks first, then in one transaction writes the bill, locks the stock rows, undoes the former
 * links and freight, remakes instalments and title, links the invoices and, if the operation asks
 * for it, spreads the freight. That order matters, because undoing and spreading both find the
 * invoices by nfconhecfretecod. The number, series and carrier as last read are kept beside the
 * edited ones, since the existing title can be found only by them.
 */
#include "purchasing/orders/frete/ServicoConhecimentoFrete.h"

#include "finance/titles/model/StatusDocumento.h"
#include "framework/business/CalculoPreco.h"
#include "framework/business/LancamentoTitulos.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/data/DataSet.h"
#include "registers/products/records/ReservaEstoque.h"

#include <QMap>
#include <QSet>
#include <memory>
#include <vector>

namespace {

// The names go with an error, beside the column at fault, to tell which group of fields the
// message is about.
const QString kAbaCadastroFrete = QStringLiteral("Cadastro");
const QString kAbaTributacaoFrete = QStringLiteral("Tributação");

// Turns a field of the bill into the value bound in the insert or update. An integer 0 and an
// invalid date are saved as null, so after a reload an integer typed as 0 can't be told from one
// left empty.
QVariant valorColunaFrete(const TConhecimentoFrete &c, const TColunaFrete &col)
{
    const QString nome = QString::fromLatin1(col.nome);
    switch (col.tipo) {
    case TTipoColunaFrete::Texto: return c.vazio(nome) ? QVariant() : QVariant(c.texto(nome));
    case TTipoColunaFrete::Inteiro: return c.inteiro(nome) != 0 ? QVariant(c.inteiro(nome)) : QVariant();
    case TTipoColunaFrete::Valor:
        // the amounts are numeric not null columns: empty is 0, except the PIS rate, which
        // keeps "not typed" apart from 0
        if (c.vazio(nome)) return nome == QLatin1String("cfrete_aliq_pis") ? QVariant() : QVariant::fromValue(Decimal());
        return QVariant::fromValue(c.valor(nome));
    case TTipoColunaFrete::Data: return c.data(nome).isValid() ? QVariant(c.data(nome)) : QVariant();
    }
    // No default label above, so a compiler can warn when a new kind has no case; a value outside
    // the cases gives an empty QVariant.
    return {};
}

// Reads one flag of the operation. The column name is joined into the SQL, as a name can't be a
// bound parameter, so pass a literal from the code and never typed text. The trim lets a padded
// value still compare equal to "S".
QString textoOperacaoFrete(const char *coluna, int operacao)
{
    return ValorTexto(SelecionarValor(QStringLiteral("select ") + QLatin1String(coluna) + QStringLiteral(" from opnf where opnfcod = :0"), operacao))
        .trimmed();
}

// The stock rows the bill's freight reaches (its invoices' products, those it had and those it
// gets), in one sweep in ascending product order before any is written: the lock order of every
// writer of est
void TravarEstoqueConhecimentoFrete(int id, const QList<int> &notas, int empresa)
{
    // Call it before the links are cleared: invoices that leave the bill are reachable only by
    // nfconhecfretecod. A bill linked to invoices 10 and 11 and saved with 11 and 12 locks the
    // products of 10, 11 and 12.
    QList<int> produtos;
    auto q = AbrirConsulta(QStringLiteral("select distinct nfiprocod from nfi join nf on nfcod = nfinfcod where nfempparcod = :0 "
                                          "and (nfconhecfretecod = :1 or nfcod = any(cast(:2 as integer[]))) and nfiprocod is not null"),
                           {empresa, id, ArrayInteirosSQL(notas)});
    for (q->primeiro(); !q->eof(); q->proximo()) produtos << q->inteiro(QStringLiteral("nfiprocod"));
    TravarEstoqueProdutos(empresa, produtos);
}

} // namespace

TServicoConhecimentoFrete::TServicoConhecimentoFrete(TModoConhecimento modo, int empresa) : m_modo(modo), m_empresa(empresa) {}

// Carregar starts from this too, so a bill that isn't found comes back as a new one with these
// defaults rather than as an error.
TConhecimentoFrete TServicoConhecimentoFrete::Novo() const
{
    TConhecimentoFrete c;
    // Model 57 is the electronic transport document (CT-e).
    c.definir(QStringLiteral("cfrete_modelo"), QStringLiteral("57"));
    // Any value but "1" keeps the bill out of the FOB rule in Conferir, which demands instalments.
    c.definir(QStringLiteral("cfrete_frete"), QStringLiteral("0"));
    return c;
}

TConhecimentoFrete TServicoConhecimentoFrete::Carregar(int id) const
{
    TConhecimentoFrete c = Novo();
    if (id <= 0) return c;
    // A bill of another company, or of the other type, counts as not found, even when its id
    // exists.
    const auto q = AbrirConsulta(QStringLiteral("select * from cfrete where cfrete_id = :0 and cfrete_empparcod = :1 and cfrete_tipo = :2"),
                                 {id, m_empresa, Tipo()});
    if (q->vazia()) return c;
    c.id = id;
    for (const TColunaFrete &col : ColunasConhecimentoFrete()) {
        const QString nome = QString::fromLatin1(col.nome);
        // A null column is copied as well, so for the columns listed the defaults from Novo don't
        // survive in a bill that was found.
        c.campos[nome] = q->valor(nome);
    }
    // The identity as saved, which must not follow later edits: Conferir and Gravar compare with
    // it to see a change, and FinanceiroLivre and gerarFinanceiro look for the existing title by
    // it.
    c.numeroLido = c.numero();
    c.serieLida = c.serie();
    c.fornecedorLido = c.fornecedor();
    // Above 0 it marks a bill that is already saved. gerarFinanceiro relies on it and not on the
    // id, because a new bill has its id by the time that method runs.
    c.empresaLida = m_empresa;
    const auto n = AbrirConsulta(QStringLiteral("select nfcod, nfnum, nfserie, nfparcod, pardes, nfempparcod from nf join par on parcod = nfparcod "
                                                "where nfconhecfretecod = :0 and nfempparcod = :1 order by nfnum, nfserie, nfcod"),
                                 {id, m_empresa});
    for (n->primeiro(); !n->eof(); n->proximo())
        c.notas.append({n->inteiro(QStringLiteral("nfcod")), n->inteiro(QStringLiteral("nfnum")), n->inteiro(QStringLiteral("nfparcod")),
                        n->inteiro(QStringLiteral("nfempparcod")), n->texto(QStringLiteral("nfserie")).trimmed(), n->texto(QStringLiteral("pardes"))});
    // The left join keeps an instalment that has no billing type; Gravar stores such a type as
    // null.
    const auto p = AbrirConsulta(QStringLiteral("select cfpgcod, cfpgtccod, tcdes, cfpgv, cfpgdvenc from cfpg left join tc on tccod = cfpgtccod "
                                                "where cfpg_cfrete_id = :0 order by cfpgcod"),
                                 id);
    for (p->primeiro(); !p->eof(); p->proximo())
        c.parcelas.append({p->inteiro(QStringLiteral("cfpgcod")), p->inteiro(QStringLiteral("cfpgtccod")), p->texto(QStringLiteral("tcdes")),
                           p->decimal(QStringLiteral("cfpgv")), p->data(QStringLiteral("cfpgdvenc"))});
    return c;
}

// Shared by the check in Conferir and by the insert in Gravar that meets a conflict, so both
// refusals read the same.
QString TServicoConhecimentoFrete::mensagemDuplicado(const TConhecimentoFrete &c) const
{
    return QStringLiteral("Já existe um Conhecimento de Frete com: \r\nConhecimento: ") + QString::number(c.numero()) +
           QStringLiteral("\r\n       Série: ") + c.serie() + QStringLiteral("\r\n  Fornecedor: ") + QString::number(c.fornecedor()) +
           QStringLiteral("\r\n");
}

// Throws at the first rule broken, so the order of the checks decides which message is seen: a
// bill with neither invoices nor key is told about the invoices. It changes nothing and runs
// before the transaction opens.
void TServicoConhecimentoFrete::Conferir(const TConhecimentoFrete &c) const
{
    using E = ErroConhecimentoFrete;
    // The carrier's tax number, needed further down to check the access key.
    const QString cnpj = ValorTexto(SelecionarValor(QStringLiteral("select parcnpjcpf from par where parcod = :0"), c.fornecedor())).trimmed();
    if (c.notas.isEmpty())
        throw E(QStringLiteral("É necessário informar pelo menos uma nota referente a esse Conhecimento de Frete"), QStringLiteral("Notas Fiscais"),
                QStringLiteral("nota"));
    const QString modelo = c.modelo();
    // eletronico() governs three rules: the key must be filled in, be unique in the company and
    // agree with the bill. For the other models a key is neither demanded nor checked.
    if (c.eletronico() && c.vazio(QStringLiteral("cfrete_chave")))
        throw E(QStringLiteral("Para documentos com modelo ") + modelo + QStringLiteral(" é necessário informar a chave do CT-e."), kAbaCadastroFrete,
                QStringLiteral("cfrete_chave"));
    const QString cstPis = c.texto(QStringLiteral("cfrete_cstpiscofinscod"));
    // Whether a rate is demanded depends on the CST and on the tax regime of the company; the join
    // with emp picks the row of that regime.
    if (!cstPis.isEmpty() && c.vazio(QStringLiteral("cfrete_aliq_pis")) &&
        ValorTexto(SelecionarValor(QStringLiteral("select cstpiscofins_aliq_obrigatoria from cstpiscofins join emp on empregtribcod = cstpiscofins_regtribcod "
                                                  "and empparcod = :0 where cstpiscofins_cod = :1 limit 1"),
                                   {m_empresa, cstPis}))
                .trimmed() == QLatin1String("S"))
        throw E(QStringLiteral("A CST PIS: ") + cstPis + QStringLiteral(" necessita obrigatoriamente de uma alíquota."), kAbaTributacaoFrete,
                QStringLiteral("cfrete_aliq_pis"));
    // a second bill of the company with the number, series and carrier, or with the key (also
    // when a saved bill is given another's number)
    const bool chaveAlterada = c.id <= 0 || c.numero() != c.numeroLido || c.serie() != c.serieLida || c.fornecedor() != c.fornecedorLido;
    // The bill's own row is left out by its id. An empty series matches a null one, since
    // valorColunaFrete saves empty text as null. The check gives an early, clear message; two
    // saves at the same moment can both pass it, and the insert in Gravar settles those.
    if (chaveAlterada &&
        ExisteRegistro(QStringLiteral("select cfrete_id from cfrete where cfrete_conhecimento = :0 and coalesce(cfrete_serie, '') = :1 "
                                      "and cfrete_fornecedor_cod = :2 and cfrete_empparcod = :3 and cfrete_id <> :4"),
                       {c.numero(), c.serie(), c.fornecedor(), m_empresa, c.id}))
        throw E(mensagemDuplicado(c), kAbaCadastroFrete, QStringLiteral("cfrete_conhecimento"));
    const QString chave = c.texto(QStringLiteral("cfrete_chave"));
    // Asked on each save of an electronic bill, whether or not its number, series or carrier
    // changed.
    if (c.eletronico() &&
        ExisteRegistro(QStringLiteral("select cfrete_chave from cfrete where cfrete_chave = :0 and cfrete_empparcod = :1 and cfrete_id <> :2"),
                       {chave, m_empresa, c.id}))
        throw E(QStringLiteral("Já existe um Conhecimento de Frete com a chave informada: \r\n") + chave + QStringLiteral("\r\n"), kAbaCadastroFrete,
                QStringLiteral("cfrete_chave"));
    if (c.eletronico()) {
        // The answer is the text of the problem, empty when the key agrees with the number, series
        // and tax number given.
        const QString erro = ConferirChaveConhecimento(chave, c.numero(), c.serie(), cnpj);
        if (!erro.isEmpty()) throw E(erro, kAbaCadastroFrete, QStringLiteral("cfrete_chave"));
    }
    if (c.operacao() <= 0) throw E(QStringLiteral("O campo \"Operação\" deve ser preenchido."), kAbaCadastroFrete, QStringLiteral("cfrete_opnfcod"));
    // An operation that exists but is not of type 'CT' gets the same answer as one that doesn't
    // exist.
    if (!ExisteRegistro(QStringLiteral("select 1 from opnf where opnfcod = :0 and opnftopnfcod = 'CT'"), c.operacao()))
        throw E(QStringLiteral("Código \"Operação\" inexistente!"), kAbaCadastroFrete, QStringLiteral("cfrete_opnfcod"));
    if (c.fornecedor() <= 0) throw E(QStringLiteral("O campo \"Fornecedor\" deve ser preenchido."), kAbaCadastroFrete, QStringLiteral("cfrete_fornecedor_cod"));
    // Pairs of column and message, tried from first to last. A new required field takes one more
    // pair, and its column name also goes out with the error. Messages are read as UTF-8 for their
    // accents, column names as plain Latin-1.
    static const char *const tributos[][2] = {
        {"cfrete_comp_totalserv", "Informe o Valor Total"}, {"cfrete_cfop", "Informe o CFOP"}, {"cfrete_cst", "Informe o CST"},
        {"cfrete_comp_bcicms", "Informe a Base de Cálculo do CST"}, {"cfrete_comp_aliqicms", "Informe a Alíquota"},
        {"cfrete_comp_vicms", "Informe o Valor de ICMS"}, {"cfrete_comp_isento", "Preencha o campo Isento"},
        {"cfrete_comp_outros", "Preencha o campo Outros"}, {"cfrete_cstpiscofinscod", "Informe o CST"},
        {"cfrete_vl_bc_pis", "Informe a Base de Cálculo do PIS"}, {"cfrete_aliq_pis", "Informe a Alíquota do PIS"},
        {"cfrete_vl_pis", "Informe o Valor do PIS"}, {"cfrete_vl_bc_cofins", "Informe Base de Cálculo do COFINS"},
        {"cfrete_aliq_cofins", "Informe a Alíquota do COFINS"}, {"cfrete_vl_cofins", "Informe o Valor do COFINS"}};
    for (const auto &t : tributos)
        if (c.vazio(QString::fromLatin1(t[0]))) throw E(QString::fromUtf8(t[1]), kAbaTributacaoFrete, QString::fromLatin1(t[0]));
    // Instalments are demanded when the bill is FOB ("1") and its operation makes titles. With
    // opnfcpr at "N" a FOB bill passes without them. The operation is queried only for a FOB bill.
    if (c.texto(QStringLiteral("cfrete_frete")) == QLatin1String("1") && textoOperacaoFrete("opnfcpr", c.operacao()) == QLatin1String("S") &&
        c.parcelas.isEmpty())
        throw E(QStringLiteral("Este frete é FOB, é necessário lançar financeiro"), QStringLiteral("Financeiro"), QStringLiteral("parcela"));
}

// True when no document of the bill's title has a settled status. The title is sought by the
// identity as read: after the user changes the number from 100 to 200 it still stands under 100,
// and a search for 200 would miss it.
bool TServicoConhecimentoFrete::FinanceiroLivre(const TConhecimentoFrete &c) const
{
    // A bill not yet saved has no title to be settled.
    if (c.id <= 0) return true;
    return !ExisteRegistro(QStringLiteral("select 1 from doc join cde on cdedoccod = doccod and cdecprpgcprempparcod = docempparcod "
                                          "join cpr on cprcod = cdecprpgcprcod and cprempparcod = cdecprpgcprempparcod "
                                          "where docempparcod = :0 and cprdocnum = :1 and trim(cprdocserie) = :2 and cprparcod = :3 "
                                          "and cprmodg = 'CT' and docsta in ") +
                               SQLStatusDocBaixados(),
                           {m_empresa, c.numeroLido, c.serieLida, c.fornecedorLido});
}

// Saves a new or an existing bill and returns its id. Each refusal is thrown as an exception, and
// c is changed only after the transaction has ended.
int TServicoConhecimentoFrete::Gravar(TConhecimentoFrete &c)
{
    Conferir(c);
    const bool novo = c.id <= 0;
    // A new bill has no former identity, so it never counts as changed here.
    const bool chaveAlterada = !novo && (c.numero() != c.numeroLido || c.serie() != c.serieLida || c.fornecedor() != c.fornecedorLido);
    // Settled titles block just what would remake the title. The tax fields or the invoices of a
    // paid bill can still be saved.
    if ((chaveAlterada || c.parcelasAlteradas) && !FinanceiroLivre(c))
        throw ErroConhecimentoFrete(QStringLiteral("O Financeiro desse Conhecimento de Frete já foi baixado: o número, a série, o fornecedor e as "
                                                   "parcelas não podem ser alterados."),
                                    QStringLiteral("Financeiro"));
    // The work is done on a copy: if the save is refused, c keeps its id of 0 or less, and the
    // next try still inserts instead of updating a row that isn't there.
    TConhecimentoFrete g = c;
    TControleTransacao::Executar(this, [&] {
        // Read before the links are undone, since desfazerVinculos must know which invoices will
        // have their freight written again.
        const bool rateia = textoOperacaoFrete("opnfcv", g.operacao()) == QLatin1String("S");
        QStringList colunas;
        QVariantList valores;
        // Both lists grow in step: the position of a value is the number of its parameter in the
        // insert and in the update.
        for (const TColunaFrete &col : ColunasConhecimentoFrete()) {
            colunas << QString::fromLatin1(col.nome);
            valores << valorColunaFrete(g, col);
        }
        colunas << QStringLiteral("cfrete_tipo");
        valores << Tipo();
        if (novo) {
            g.id = ValorInteiro(SelecionarValor(QStringLiteral("select nextval('seq_cfrete')")));
            QStringList marcas;
            // Two more markers than values so far, for the company and the id appended on the next
            // line. With 3 values the markers run from :0 to :4, the company being :3 and the id
            // :4.
            for (int i = 0; i < valores.size() + 2; ++i) marcas << QLatin1Char(':') + QString::number(i);
            valores << m_empresa << g.id;
            // the unique keys (company, number, series, carrier) and (company, access key): the
            // second of two saves at once writes nothing and is refused
            if (ExecutarComando(QStringLiteral("insert into cfrete (") + colunas.join(QStringLiteral(", ")) +
                                    QStringLiteral(", cfrete_empparcod, cfrete_id) values (") + marcas.join(QStringLiteral(", ")) +
                                    QStringLiteral(") on conflict do nothing"),
                                valores) == 0)
                throw ErroConhecimentoFrete(mensagemDuplicado(g), kAbaCadastroFrete, QStringLiteral("cfrete_conhecimento"));
            // No invoice points to the new id yet, so the lock finds the products by this list
            // alone.
            QList<int> notas;
            for (const TNotaConhecimento &n : g.notas) notas << n.nfcod;
            TravarEstoqueConhecimentoFrete(g.id, notas, m_empresa);
        } else {
            // The row lock lasts until the transaction ends, so a second save or a deletion of the
            // same bill waits for this one. No row back means the bill was deleted after it was
            // loaded.
            if (!ExisteRegistro(QStringLiteral("select cfrete_id from cfrete where cfrete_id = :0 and cfrete_empparcod = :1 for update"), {g.id, m_empresa}))
                throw ErroConhecimentoFrete(QStringLiteral("Este Conhecimento de Frete não existe mais: foi excluído por outro usuário."));
            // the invoices the bill keeps stay linked; those the save spreads the freight over get
            // their freight and costs there, once
            QList<int> notas;
            for (const TNotaConhecimento &n : g.notas) notas << n.nfcod;
            TravarEstoqueConhecimentoFrete(g.id, notas, m_empresa);
            // With freight to spread, a bill that had invoices 10 and 11 and now has 11 and 12
            // clears and unlinks 10, leaves 11 for ratearFrete, and doesn't touch 12, not linked
            // yet. Without it, the last list is empty, so 10 and 11 both lose their freight, while
            // 11 stays linked.
            desfazerVinculos(g.id, notas, rateia ? notas : QList<int>());
            QStringList sets;
            // The id is appended after the column values, so its parameter number is the count of
            // columns: 3 columns use :0 to :2 and the id is :3.
            for (int i = 0; i < colunas.size(); ++i) sets << colunas[i] + QStringLiteral(" = :") + QString::number(i);
            valores << g.id;
            ExecutarComando(QStringLiteral("update cfrete set ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" where cfrete_id = :") +
                                QString::number(colunas.size()),
                            valores);
        }
        // g still holds the identity as read at this point, which is how the former title is
        // found.
        gerarFinanceiro(g);
        // Must come before ratearFrete, which reads both the base and the items through the links
        // made here.
        vincularNotas(g);
        if (rateia) ratearFrete(g);
    });
    // The object now matches what was saved. Without this refresh a second save of it would look
    // for the title under the former number and take the bill for a new one.
    c.id = g.id;
    c.numeroLido = c.numero();
    c.serieLida = c.serie();
    c.fornecedorLido = c.fornecedor();
    c.empresaLida = m_empresa;
    c.parcelasAlteradas = false;
    return c.id;
}

// Remakes the instalments and the title as a whole instead of altering them, and leaves both alone
// when nothing they depend on has changed.
void TServicoConhecimentoFrete::gerarFinanceiro(const TConhecimentoFrete &c) const
{
    const bool aprovacao = ValorTexto(SelecionarValor(QStringLiteral("select confusaautorizacaocpag from conf where confempparcod = :0"), m_empresa))
                               .trimmed() == QLatin1String("S");
    const bool existia = c.empresaLida > 0;
    // For a bill that goes past this line, Gravar has already refused the save if its title was
    // settled.
    if (existia && !c.parcelasAlteradas && c.numero() == c.numeroLido && c.serie() == c.serieLida && c.fornecedor() == c.fornecedorLido) return;
    // Deleted first, so that instalments the user removed disappear and those kept can be inserted
    // again under the same number.
    ExecutarComando(QStringLiteral("delete from cfpg where cfpg_cfrete_id = :0"), c.id);
    for (const TParcelaConhecimento &p : c.parcelas)
        ExecutarComando(QStringLiteral("insert into cfpg (cfpg_cfrete_id, cfpgcod, cfpgv, cfpgdvenc, cfpgtccod) values (:0, :1, :2, :3, :4)"),
                        {c.id, p.numero, QVariant::fromValue(p.valor), p.vencimento.isValid() ? QVariant(p.vencimento) : QVariant(),
                         p.tipoCobranca > 0 ? QVariant(p.tipoCobranca) : QVariant()});
    // the title of the bill as it was read: a changed number, series or carrier leaves no
    // former title active
    if (existia) cancelarTitulo(c.numeroLido, c.serieLida, c.fornecedorLido);
    // a title of no value is refused by the title register: a bill without instalments (an
    // operation that makes no titles, a CIF bill) keeps none
    if (c.parcelas.isEmpty()) return;
    // One title for the bill, with its instalments inside. The bill's carrier is both its partner
    // and its debtor here; the update after the launch clears the debtor on the title.
    TTituloLancamento t;
    t.empresa = m_empresa;
    t.tipo = m_modo == TModoConhecimento::Entrada ? QStringLiteral("CPO") : QStringLiteral("CRO");
    t.modg = QStringLiteral("CT");
    t.parceiro = t.devedor = c.fornecedor();
    t.docnum = c.numero();
    t.docserie = c.serie();
    t.notaFiscal = QString::number(c.numero());
    t.lancamento = DataHoraServidor();
    for (const TParcelaConhecimento &p : c.parcelas) {
        // The title is worth the sum of its instalments, not the total of the bill: 100.00 and
        // 50.00 make a title of 150.00.
        t.valor += p.valor;
        t.parcelas.append({p.numero, p.tipoCobranca, p.valor, p.vencimento});
    }
    t.conta = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_conta_id from opnf where opnfcod = :0"), c.operacao()));
    t.centroCusto = ValorInteiro(SelecionarValor(QStringLiteral("select opnf_cc_id from opnf where opnfcod = :0"), c.operacao()));
    // When the company requires authorisation, the title is launched in situation "P" and without
    // a document for each instalment; otherwise the documents are asked for at once.
    t.documentoPorParcela = !aprovacao;
    t.observacaoDocumento = QStringLiteral("Referente a Conhecimento de Transporte.");
    if (aprovacao) t.situacao = QStringLiteral("P");
    const int cprcod = LancamentoTitulos().LancarTitulo(t);
    // the title names no debtor; its documents name the carrier; the first portfolio
    ExecutarComando(QStringLiteral("update cpr set cprdevparcod = 0, cprnat = 'A', cpr_cart_codigo = coalesce((select min(cartcod) from carteiras), "
                                   "cpr_cart_codigo) where cprcod = :0 and cprempparcod = :1"),
                    {cprcod, m_empresa});
}

// Cancels the titles found for this identity, of which there may be more than one. A title whose
// instalments are all at 'X' is passed over, so calling this again does no harm. A null or padded
// series matches its trimmed text, and when nothing is found nothing happens.
void TServicoConhecimentoFrete::cancelarTitulo(int numero, const QString &serie, int fornecedor) const
{
    const auto q = AbrirConsulta(QStringLiteral("select cprcod from cpr where cprdocnum = :0 and trim(coalesce(cprdocserie, '')) = :1 and cprparcod = :2 "
                                                "and cprempparcod = :3 and cprmodg = 'CT' and exists (select 1 from cprpg where cprpgcprcod = cprcod "
                                                "and cprpgcprempparcod = cprempparcod and cprpgsta <> 'X') order by cprcod"),
                                 {numero, serie, fornecedor, m_empresa});
    for (q->primeiro(); !q->eof(); q->proximo()) LancamentoTitulos().CancelarTitulo(q->inteiro(QStringLiteral("cprcod")), m_empresa);
}

void TServicoConhecimentoFrete::vincularNotas(const TConhecimentoFrete &c) const
{
    // every invoice in one statement: those free taken, those the bill kept answered as they are;
    // an invoice belongs to one bill, so the second of two bills saved at once finds it taken
    QList<int> notas;
    for (const TNotaConhecimento &n : c.notas) notas << n.nfcod;
    // In PostgreSQL the outer select doesn't see the rows changed by the "with" update, so newly
    // taken invoices come from its returning clause and those already linked from the second
    // select. An invoice in neither is deleted, belongs to another company or is held by another
    // bill.
    const auto q = AbrirConsulta(QStringLiteral("with tomadas as (update nf set nfconhecfretecod = :0 where nfcod = any(cast(:1 as integer[])) "
                                                "and nfempparcod = :2 and nfsta is distinct from 'EX' and (nfconhecfretecod is null or nfconhecfretecod = 0) "
                                                "returning nfcod) "
                                                "select nfcod from tomadas union select nfcod from nf where nfcod = any(cast(:1 as integer[])) "
                                                "and nfempparcod = :2 and nfsta is distinct from 'EX' and nfconhecfretecod = :0"),
                                 {c.id, ArrayInteirosSQL(notas), m_empresa});
    // A set rather than a count, so that the message can name the invoice that failed.
    QSet<int> vinculadas;
    for (; !q->eof(); q->proximo()) vinculadas.insert(q->inteiro(0));
    // the first invoice of the bill's list that is not linked to it is named
    for (const TNotaConhecimento &n : c.notas)
        if (!vinculadas.contains(n.nfcod))
            throw ErroConhecimentoFrete(QStringLiteral("A Nota Fiscal ") + QString::number(n.numero) + QStringLiteral(" Série ") + n.serie +
                                            QStringLiteral(" já está vinculada a outro Conhecimento de Frete (ou foi excluída)."),
                                        QStringLiteral("Notas Fiscais"), QStringLiteral("nota"));
}

namespace {

// the items of the bill's invoices with their invoice's supplier, number and series, in the
// order they are worked
const QString kSqlItensConhecimento = QStringLiteral(
    "select nfi.*, nf.nfparcod, nf.nfnum, nf.nfserie from nfi join nf on nfinfcod = nfcod where nfconhecfretecod = :0 and nfempparcod = :1 "
    "and not (nfcod = any(cast(:2 as integer[]))) order by nf.nfnum, nf.nfserie, nfinfcod, nfiprocod, nfiuvecod");

// The items' freight and costs written in one statement, each item by its own key (nficod), and
// the stock rows' last-entry freight in another (only where the invoice is the product's last
// entry).
struct TEscritaItensFrete {
    // Parallel lists: position i in each of them belongs to the same item, so entries must be
    // added to all of them together, as acrescentar does.
    QList<int> item, nf, produto;
    // The amounts travel as text and become numeric on the server, with no floating point on the
    // way.
    QStringList frete, compra, real, freteUnidade;
    // Takes the keys from the current row of the dataset. f is the item's freight, c and r its
    // purchase and real cost, and u the freight of one unit, which goes to the stock row.
    void acrescentar(const TDataSet &itens, const Decimal &f, const Decimal &c, const Decimal &r, const Decimal &u)
    {
        item << itens.campo(QStringLiteral("nficod")).inteiro();
        nf << itens.campo(QStringLiteral("nfinfcod")).inteiro();
        produto << itens.campo(QStringLiteral("nfiprocod")).inteiro();
        frete << f.paraTexto();
        compra << c.paraTexto();
        real << r.paraTexto();
        freteUnidade << u.paraTexto();
    }
    void gravar(int empresa) const
    {
        // With no items there is nothing to update, and both statements are skipped.
        if (item.isEmpty()) return;
        // unnest pairs the arrays by position: items {7,8} with freights {1.5,2} become the rows
        // (7, 1.5) and (8, 2).
        ExecutarComando(QStringLiteral("update nfi set nfivlfreteconhecfrete = x.f, nficustocompra = x.c, nficustoreal = x.r "
                                       "from unnest(cast(:0 as integer[]), cast(:1 as numeric[]), cast(:2 as numeric[]), cast(:3 as numeric[])) "
                                       "as x(item, f, c, r) where nficod = x.item"),
                        {ArrayInteirosSQL(item), ArrayTextosSQL(frete), ArrayTextosSQL(compra), ArrayTextosSQL(real)});
        // The last entry is recognised by number, series and supplier. A stock row with no
        // supplier recorded is accepted on number and series alone.
        ExecutarComando(QStringLiteral("update est set estvlfreteultentr = x.v from unnest(cast(:0 as integer[]), cast(:1 as integer[]), "
                                       "cast(:2 as numeric[])) as x(nf, pro, v) join nf on nf.nfcod = x.nf "
                                       "where estprocod = x.pro and estempparcod = :3 and estnfultentr = nf.nfnum "
                                       "and trim(coalesce(estserieultentr, '')) = trim(coalesce(nf.nfserie, '')) "
                                       "and (estforparcodultentr is null or estforparcodultentr = nf.nfparcod)"),
                        {ArrayInteirosSQL(nf), ArrayInteirosSQL(produto), ArrayTextosSQL(freteUnidade), empresa});
    }
};

// The suppliers' standing cost rules for the products of the items read, one reading for each
// supplier (the cost of each item read them again otherwise, two statements an item), held
// while this lives; the readings end in the reverse of their order, as their scopes nest.
class TRegrasCustoItens {
public:
    // Goes through the whole dataset to group the products by supplier and leaves it at the end,
    // so the caller has to go back to the first row before its own loop.
    explicit TRegrasCustoItens(TDataSet &itens)
    {
        QMap<int, QList<int>> produtos;
        for (itens.primeiro(); !itens.eof(); itens.proximo())
            produtos[itens.campo(QStringLiteral("nfparcod")).inteiro()] << itens.campo(QStringLiteral("nfiprocod")).inteiro();
        for (auto p = produtos.cbegin(); p != produtos.cend(); ++p) m_leituras.push_back(LerRegrasCustoEntradaRegistrada(p.key(), p.value()));
    }
    // The standard doesn't fix the order in which a vector destroys its elements, hence the
    // explicit removal from the back.
    ~TRegrasCustoItens()
    {
        while (!m_leituras.empty()) m_leituras.pop_back();
    }
    // A copy would share the readings and keep them open beyond this object's life, out of their
    // nesting order.
    TRegrasCustoItens(const TRegrasCustoItens &) = delete;
    TRegrasCustoItens &operator=(const TRegrasCustoItens &) = delete;

private:
    // Held just for their lifetime: nothing is read through these pointers, and letting one go
    // ends its reading.
    std::vector<std::shared_ptr<void>> m_leituras;
};

} // namespace

// Takes the bill's freight out of its invoices and frees those not in mantidas. With both lists
// empty, as in Excluir, all the linked invoices are cleared and freed. The links go last because
// each earlier step finds the invoices by them.
void TServicoConhecimentoFrete::desfazerVinculos(int id, const QList<int> &mantidas, const QList<int> &rateadasDepois) const
{
    // the freight of the items and of the stock rows' last entries back to 0, except on the
    // invoices the save spreads it over again (written there)
    const QString rateadas = ArrayInteirosSQL(rateadasDepois);
    // An empty array excludes nothing, so all the linked invoices are then reached.
    ExecutarComando(QStringLiteral("update est set estvlfreteultentr = 0 from nf join nfi on nfinfcod = nfcod "
                                   "where nfconhecfretecod = :0 and nfempparcod = :1 and not (nfcod = any(cast(:2 as integer[]))) "
                                   "and estprocod = nfiprocod and estempparcod = :1 "
                                   "and estnfultentr = nfnum and trim(coalesce(estserieultentr, '')) = trim(coalesce(nfserie, '')) "
                                   "and (estforparcodultentr is null or estforparcodultentr = nfparcod)"),
                    {id, m_empresa, rateadas});
    ExecutarComando(QStringLiteral("update nfi set nfivlfreteconhecfrete = 0 from nf where nfinfcod = nfcod and nfconhecfretecod = :0 and nfempparcod = :1 "
                                   "and not (nfcod = any(cast(:2 as integer[])))"),
                    {id, m_empresa, rateadas});
    // the costs again without the freight, except for the invoices the save spreads it over anew
    TDataSet itens(kSqlItensConhecimento);
    // Opened after the update above, so the rows already carry a freight of 0 when their costs are
    // worked out.
    itens.definirParametros(QVariantList{id, m_empresa, rateadas});
    itens.abrir();
    TEscritaItensFrete escrita;
    {
        // The block ends the readings of the cost rules as soon as the costs are ready, before
        // anything is written.
        const TRegrasCustoItens regras(itens);
        for (itens.primeiro(); !itens.eof(); itens.proximo()) {
            const int nfcod = itens.campo(QStringLiteral("nfinfcod")).inteiro(), produto = itens.campo(QStringLiteral("nfiprocod")).inteiro();
            std::vector<Decimal> custos;
            CalcularCustoItemNFRegistrado(&itens, &itens, nfcod, produto, QStringLiteral("T"), false, custos);
            // A cost that the calculation doesn't return is written as 0.
            escrita.acrescentar(itens, Decimal(), custos.size() > 0 ? custos[0] : Decimal(), custos.size() > 1 ? custos[1] : Decimal(), Decimal());
        }
    }
    escrita.gravar(m_empresa);
    // the invoices the bill keeps stay linked
    ExecutarComando(QStringLiteral("update nf set nfconhecfretecod = null where nfconhecfretecod = :0 and nfempparcod = :1 "
                                   "and not (nfcod = any(cast(:2 as integer[])))"),
                    {id, m_empresa, ArrayInteirosSQL(mantidas)});
}

// Shares the bill's total among the items of its linked invoices in proportion to their value,
// then works out their costs again with that freight. It throws when a share can't be computed.
void TServicoConhecimentoFrete::ratearFrete(const TConhecimentoFrete &c) const
{
    const Decimal base = ValorDecimal(SelecionarValor(QStringLiteral("select sum(nfvlpro) from nf where nfconhecfretecod = :0"), c.id));
    // The base divides each item's value below, so a sum of zero has to stop the save here.
    if (base.ehZero())
        throw ErroConhecimentoFrete(QStringLiteral("As notas fiscais deste Conhecimento de Frete não têm valor de produtos para o rateio do frete."),
                                    QStringLiteral("Notas Fiscais"));
    const Decimal total = c.total();
    TDataSet itens(kSqlItensConhecimento);
    // The empty list excludes no invoice: all those linked take part, the ones kept as well as the
    // new ones.
    itens.definirParametros(QVariantList{c.id, m_empresa, ArrayInteirosSQL({})});
    itens.abrir();
    TEscritaItensFrete escrita;
    {
        const TRegrasCustoItens regras(itens);
        for (itens.primeiro(); !itens.eof(); itens.proximo()) {
            const int nfcod = itens.campo(QStringLiteral("nfinfcod")).inteiro(), produto = itens.campo(QStringLiteral("nfiprocod")).inteiro();
            // With a base of 1000.00, an item of 250.00 has the share 0.250000, and of a total of
            // 80.00 it gets 20.000000. The share is rounded before it is multiplied: 100.00 of
            // 300.00 gives 0.333333 and a freight of 26.666640.
            const Decimal parte = (itens.campo(QStringLiteral("nfivl")).decimal() / base).arredondadoPar(6);
            const Decimal frete = (total * parte).arredondadoPar(6);
            // A multiplier of 12 and a quantity of 5 make 60 units, so a freight of 20.00 is
            // 0.333333 for each unit. Zero units would divide by zero at the end of the loop.
            const Decimal unidades = itens.campo(QStringLiteral("nfiuvemult")).decimal() * itens.campo(QStringLiteral("nfiqtde")).decimal();
            if (unidades.ehZero())
                throw ErroConhecimentoFrete(QStringLiteral("O produto ") + QString::number(produto) + QStringLiteral(" da Nota Fiscal ") +
                                                QString::number(itens.campo(QStringLiteral("nfnum")).inteiro()) +
                                                QStringLiteral(" não tem quantidade: o frete não pode ser rateado."),
                                            QStringLiteral("Notas Fiscais"));
            // the item's cost with its new freight (kind "C" purchase, "R" real)
            itens.editar();
            // Set on the row before the calculation, which is handed this same dataset and needs
            // the new freight in it.
            itens.campo(QStringLiteral("nfivlfreteconhecfrete")).definirValor(QVariant::fromValue(frete));
            itens.gravar();
            std::vector<Decimal> custos;
            CalcularCustoItemNFRegistrado(&itens, &itens, nfcod, produto, QStringLiteral("T"), false, custos);
            escrita.acrescentar(itens, frete, custos.size() > 0 ? custos[0] : Decimal(), custos.size() > 1 ? custos[1] : Decimal(),
                                (frete / unidades).arredondadoPar(6));
        }
    }
    // Reached only when each item could be worked out; one without quantity throws before this
    // write.
    escrita.gravar(m_empresa);
}

// Deletes the bill and undoes what Gravar made around it. A bill with a settled title is refused,
// and one never saved is ignored.
void TServicoConhecimentoFrete::Excluir(const TConhecimentoFrete &c)
{
    if (c.id <= 0) return;
    if (!FinanceiroLivre(c)) throw ErroConhecimentoFrete(MensagemFinanceiroBaixado());
    TControleTransacao::Executar(this, [&] {
        // The bill's row goes first: the deletion waits for a save that holds the row, and a count
        // of 0 shows that another user has already deleted it.
        if (ExecutarComando(QStringLiteral("delete from cfrete where cfrete_id = :0 and cfrete_empparcod = :1"), {c.id, m_empresa}) == 0)
            throw ErroConhecimentoFrete(QStringLiteral("Este Conhecimento de Frete não existe mais: foi excluído por outro usuário."));
        ExecutarComando(QStringLiteral("delete from cfpg where cfpg_cfrete_id = :0"), c.id);
        // No list is given because the links still in place name all the invoices concerned; this
        // must therefore come before desfazerVinculos.
        TravarEstoqueConhecimentoFrete(c.id, {}, m_empresa);
        desfazerVinculos(c.id, {}, {});
        // Sought by the identity as read, so edits made on screen before the deletion don't hide
        // the title.
        cancelarTitulo(c.numeroLido, c.serieLida, c.fornecedorLido);
    });
}
