/*
 * Reads a supplier's NF-e XML, checks it against the registers and, if nothing is refused, fills
 * the open entry from it. Importar drives two passes: criticar validates the file, the supplier,
 * the recipient and the items while writing the report, then concluir copies header, items and
 * instalments into the entry. The passes share m_nota (the parsed invoice), m_forn (the supplier
 * found) and the sums m_isento and m_outros, so the second relies on the first having run to its
 * end. Product creation is the one step here that saves to the database during the checks; the
 * imported values go to the entry's in-memory datasets.
 */
#include "purchasing/entry/ImportacaoXMLFornecedor.h"

#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "edocs/nfe/ConfiguracaoNFe.h"
#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/output/LayoutTexto.h"
#include "framework/text/TratamentoTexto.h"
#include "purchasing/entry/PisCofinsEntrada.h"
#include "purchasing/entry/TributosItemEntrada.h"
#include "registers/parties/suppliers/MapeamentoReverso.h"
#include "registers/products/records/ServicoProduto.h"

namespace {

// The CNPJ of a party compared by its digits, however it was typed.
const QString kDigitosCNPJ = QStringLiteral("regexp_replace(coalesce(parcnpjcpf, ''), '[^0-9]', '', 'g')");

// The product a supplier's code names in the company, with its first entry packaging.
const QString kSqlProdutoVinculado = QStringLiteral(
    "select procod, prodes, uvecod, uvedes, uvemult, fpemult, uveun, proncm from pro "
    "join uve on uveprocod = procod and uvedispentr = 'S' left join marcas on marcascod = promarcascod "
    "join fpe on fpeprocod = procod where fpecodproforn = :0 and fpeforparcod = :1 and fpeempparcod = :2 "
    "order by case when uvetipo = 'P' then 0 else 1 end, uvecod limit 1");

// Locks of the product creation: one supplier's code of one company at a time.
constexpr int kTravaProdutoXML = 17130;

// Wraps a Decimal as a QVariant, the form definirValor takes.
QVariant decXML(const Decimal &d) { return QVariant::fromValue(d); }

QString col(const QString &texto, int largura, const char *modo = "e")
{
    return AlinharTexto(texto, largura, QString::fromLatin1(modo), false);
}

// "Ok" | cProd | xProd | quantity | CFOP | entry CFOP
QString linhaProdutoXML(const QString &status, const QString &codigo, const QString &descricao, const QString &quantidade,
                        const QString &cfop, const QString &cfopEntrada)
{
    // The widths match the heading that criticar prints: 12+8+55+28+8+9 is 120 characters, plus
    // five bars makes 125, just inside the 126 of the frame lines. Changing one width means
    // changing the heading too.
    return col(status, 12) + u'|' + col(codigo, 8) + u'|' + col(descricao.left(55), 55) + u'|' + col(quantidade, 28) + u'|' +
           col(cfop, 8, "c") + u'|' + col(cfopEntrada, 9, "c");
}

QString numeroCurto(const Decimal &d) { return d.paraTexto(); }

} // namespace

TImportacaoXMLFornecedor::TImportacaoXMLFornecedor(TLancamentoEntrada &lancamento) : PastaSchemas(PastaSchemasNFe()), m_l(lancamento) {}

// 124 signs plus the two corners give 126 characters, the same width as LinhaIgual.
QString TImportacaoXMLFornecedor::MolduraIgual() { return u'+' + RepetirCaractere(u'=', 124) + u'+'; }
QString TImportacaoXMLFornecedor::LinhaIgual() { return RepetirCaractere(u'=', 126); }
QString TImportacaoXMLFornecedor::MolduraTraco() { return u'+' + RepetirCaractere(u'-', 124) + u'+'; }

// The operation must be chosen before the file is read because the PIS/COFINS check, the creation
// of products and the filling of the entry all consult it. A missing operation is raised together
// with the name of the box to fill; status "G" is refused with its own message.
void TImportacaoXMLFornecedor::ValidarOperacao() const
{
    if (m_l.operacao() <= 0)
        throw ErroCaixaEntrada(QStringLiteral("Selecione a operação de nota fiscal antes de importar o arquivo XML."), QStringLiteral("DBEditOPNFCod"));
    if (m_l.Operacao.status.trimmed() == QLatin1String("G")) throw Excecao(MensagemOperacaoGerencial());
}

// Returns false when the file was refused, with the reasons in the report or in a message;
// failures while filling the entry are raised instead.
bool TImportacaoXMLFornecedor::Importar(const QByteArray &xml)
{
    ValidarOperacao();
    // Cleared first and filled only after concluir, so a refused or failed import never leaves the
    // previous file's XML attached to the entry.
    m_arquivo = TXMLNFeEntrada();
    if (!criticar(xml)) return false;
    concluir();
    m_arquivo.Identificador = m_nota.chave();
    m_arquivo.Emissao = m_nota.emissao;
    m_arquivo.Conteudo = xml;
    return true;
}

// Runs the checks from the cheapest refusal to the most detailed one. A bad file, an invoice
// already entered, a wrong recipient or an unknown supplier ends it at once; problems in items are
// accumulated, so one run reports them all.
bool TImportacaoXMLFornecedor::criticar(const QByteArray &xml)
{
    m_criticas = 0;
    // criticarProduto adds to these sums item by item, so without the reset a second import would
    // carry the amounts of the first into the header.
    m_isento = m_outros = Decimal();
    m_fornecedor = 0;
    m_forn = {};
    m_nota = TNotaLidaNFe();
    // Whether unknown products may be created is a setting of the company, read again at each
    // import.
    m_criarProdutos = ExisteRegistro(
        QStringLiteral("select conf_cadastra_pro_nf_entr from conf where conf_cadastra_pro_nf_entr = 'S' and confempparcod = :0"), m_l.empresa());
    // the whole file is checked before any of its values is used
    const QString recusa = ConferirNFeFornecedor(xml, PastaSchemas, m_nota);
    if (!recusa.isEmpty()) {
        critica(recusa);
        return false;
    }
    // A certificate remark is a question, not a refusal. With no Confirmar callback set the answer
    // counts as no, so an unattended import stops here; when accepted, the remark still goes into
    // the report as a warning.
    if (!m_nota.avisoCertificado.isEmpty()) {
        const QString aviso = QStringLiteral("! ASSINATURA: ") + m_nota.avisoCertificado;
        if (!Confirmar || !Confirmar(m_nota.avisoCertificado + QStringLiteral("\r\nDeseja importar o XML assim mesmo?"))) {
            critica(aviso);
            return false;
        }
        registrar(aviso, tlAviso);
    }
    if (IniciarProgresso) IniciarProgresso(int(m_nota.itens.size()) + 1);
    // a file of an invoice already entered or destined to another company goes no further:
    // nothing of it is created
    if (!validarFornecedorNota() || !validarDestinatario()) return false;
    registrar(LinhaIgual(), tlNormal);
    registrar(QStringLiteral("1-NF: ") + QString::number(m_nota.numero) + u'-' + m_nota.emissao.toString(QStringLiteral("dd/MM/yyyy")), tlNormal);
    registrar(QString(), tlNormal);
    if (!criticarFornecedor()) return false;
    registrar(MolduraIgual(), tlNormal);
    registrar(QStringLiteral("3-PRODUTO   |CÓD     |DESCRIÇÃO                                              |QT_XML * MULT = QT_ENTR_EST |CFOP_XML|CFOP_ENTR"),
              tlNormal);
    registrar(MolduraIgual(), tlNormal);
    // The result of each call is not used: the loop goes on after a bad item and the verdict comes
    // from m_criticas at the end.
    for (const TItemLidoNFe &item : m_nota.itens) {
        criticarProduto(item);
        avancar();
    }
    return m_criticas == 0;
}

// Refuses an invoice already entered, recognised by the issuer's CNPJ digits, number and series,
// among notes of operations of nature "E" whose status is not "EX". An unregistered supplier is
// not refused here; criticarFornecedor does that.
bool TImportacaoXMLFornecedor::validarFornecedorNota()
{
    const QString cnpj = ApenasNumeros(m_nota.emitDocumento);
    m_fornecedor = ValorInteiro(SelecionarValor(
        QStringLiteral("select parcod from par join forn on parcod = forparcod where ") + kDigitosCNPJ + QStringLiteral(" = :0 order by parcod limit 1"),
        cnpj));
    if (ExisteRegistro(QStringLiteral("select nfnum from nf join par on nfparcod = parcod join opnf on nfopnfcod = opnfcod where ") + kDigitosCNPJ +
                           QStringLiteral(" = :0 and nfnum = :1 and nfserie = :2 and nfsta <> 'EX' and opnfnat = 'E'"),
                       {cnpj, m_nota.numero, m_nota.serie})) {
        critica(QStringLiteral("! NOTA: ") + QString::number(m_nota.numero) + QStringLiteral(" JÁ CADASTRADA NA BASE DE DADOS."));
        return false;
    }
    return true;
}

// The invoice must be addressed to the company of the entry. Both documents are compared by digits
// only, so punctuation does not matter, and a company without a CNPJ on record is refused as well.
bool TImportacaoXMLFornecedor::validarDestinatario()
{
    auto c = AbrirConsulta(QStringLiteral("select parcnpjcpf, pardes from par where parcod = :0"), m_l.empresa());
    const QString cnpjEmpresa = c->vazia() ? QString() : c->texto(QStringLiteral("parcnpjcpf"));
    if (!cnpjEmpresa.isEmpty() && ApenasNumeros(cnpjEmpresa) == ApenasNumeros(m_nota.destDocumento)) return true;
    // Counted by hand because this refusal is shown through Avisar and not written to the report.
    ++m_criticas;
    if (Avisar)
        Avisar(QStringLiteral("Este XML não está destinada à esta empresa.\r\nDestinatário no XML:") + m_nota.destDocumento + QStringLiteral(" - ") +
               m_nota.destNome + QStringLiteral("\r\nEmpresa Logada :    ") + cnpjEmpresa + QStringLiteral(" - ") +
               (c->vazia() ? QString() : c->texto(QStringLiteral("pardes"))));
    return false;
}

// Finds the supplier by CNPJ and fills m_forn. It must run before any product check, since the
// product link and the CFOP and CST IPI mappings are all searched by m_forn.parcod. When several
// records share the CNPJ, the lowest code wins.
bool TImportacaoXMLFornecedor::criticarFornecedor()
{
    auto c = AbrirConsulta(QStringLiteral("select parcod, pardes, parcnpjcpf, parfan from forn join par on forparcod = parcod where ") + kDigitosCNPJ +
                               QStringLiteral(" = :0 order by parcod limit 1"),
                           ApenasNumeros(m_nota.emitDocumento));
    registrar(MolduraIgual(), tlNormal);
    registrar(QStringLiteral("2-FORNECEDOR|CNPJ           |DESCRIÇÃO"), tlNormal);
    registrar(MolduraIgual(), tlNormal);
    if (c->vazia()) {
        critica(col(QStringLiteral("NAO CADASTR"), 12) + u'|' + col(m_nota.emitDocumento, 15) + u'|' + col(m_nota.emitNome, 89));
        return false;
    }
    m_forn.parcod = c->inteiro(QStringLiteral("parcod"));
    m_forn.pardes = c->texto(QStringLiteral("pardes"));
    m_forn.parcnpjcpf = c->texto(QStringLiteral("parcnpjcpf"));
    m_forn.parfan = c->texto(QStringLiteral("parfan"));
    registrar(col(QStringLiteral("Ok"), 12) + u'|' + col(m_nota.emitDocumento, 15) + u'|' + col(m_forn.pardes, 89) + u'|', tlNormal);
    return true;
}

// Finds the product linked to the supplier's code, with one packaging: type "P" is preferred, then
// the lowest uvecod. A linked product with no packaging enabled for entry (uvedispentr "S") yields
// no row and so counts as not linked. Both passes use this search, so the item checked and the
// item imported are chosen by the same rule.
std::optional<TImportacaoXMLFornecedor::TProdutoVinculado> TImportacaoXMLFornecedor::produtoVinculado(const QString &cProd) const
{
    auto c = AbrirConsulta(kSqlProdutoVinculado, {cProd.trimmed(), m_forn.parcod, m_l.empresa()});
    if (c->vazia()) return std::nullopt;
    TProdutoVinculado p;
    p.procod = c->inteiro(QStringLiteral("procod"));
    p.uvecod = c->inteiro(QStringLiteral("uvecod"));
    p.prodes = c->texto(QStringLiteral("prodes"));
    p.uvedes = c->texto(QStringLiteral("uvedes"));
    p.uveun = c->texto(QStringLiteral("uveun"));
    p.proncm = c->texto(QStringLiteral("proncm")).trimmed();
    p.uvemult = c->decimal(QStringLiteral("uvemult"));
    p.fpemult = c->decimal(QStringLiteral("fpemult"));
    return p;
}

// Translates the supplier's CFOP into the entry CFOP mapped for this company and supplier. The
// table and column names come from the layout and are put into the text, while the values are
// bound. Callers take a result below 1 as no mapping.
int TImportacaoXMLFornecedor::cfopEntrada(const QString &cfop) const
{
    const TLayoutMapeamento &l = LayoutCFOPReverso();
    return ValorInteiro(SelecionarValor(QStringLiteral("select %1 from %2 where %3 = :0 and %4 = :1 and %5 = :2")
                                            .arg(l.campoEntrada, l.tabela, l.campoEmpresa, l.campoFornecedor, l.campoSaida),
                                        {m_l.empresa(), m_forn.parcod, cfop.trimmed().toInt()}));
}

// Works like cfopEntrada, but the code is compared as text, so a leading zero counts. An empty
// result means no mapping.
QString TImportacaoXMLFornecedor::cstIPIEntrada(const QString &cst) const
{
    const TLayoutMapeamento &l = LayoutCSTIPIReverso();
    return ValorTexto(SelecionarValor(QStringLiteral("select %1 from %2 where %3 = :0 and %4 = :1 and %5 = :2")
                                          .arg(l.campoEntrada, l.tabela, l.campoEmpresa, l.campoFornecedor, l.campoSaida),
                                      {m_l.empresa(), m_forn.parcod, cst.trimmed()}))
        .trimmed();
}

// Checks one item and writes its lines to the report. Critiques block the import; warnings
// (tlAviso) are only shown. Returns true when this item added no critique.
bool TImportacaoXMLFornecedor::criticarProduto(const TItemLidoNFe &item)
{
    const int antes = m_criticas;
    const QString xProd = item.xProd;
    const auto p = produtoVinculado(item.cProd);
    if (!p) {
        // a supplier's code not linked is a critique, also under a customer return
        const QString asteriscos = RepetirCaractere(u'*', 47);
        // With creation enabled, and outside operation type "DC", the missing product is created
        // on the spot. The critique is recorded first, so this import is still refused even when
        // the creation succeeds; importing the file again finds the new link and runs the
        // remaining checks on it.
        if (m_criarProdutos && m_l.tipoOperacao() != QLatin1String("DC")) {
            critica(col(QStringLiteral("NAO CADASTR"), 12) + u'|' + col(item.cProd.trimmed(), 8) + u'|' + col(xProd.left(55), 55) + u'|' + asteriscos);
            try {
                const int novo = criarProduto(item);
                registrar(linhaProdutoXML(QStringLiteral("PROD CADASTR"), QString::number(novo), xProd, QString(), QString(), QString()), tlNormal);
            } catch (const Excecao &e) {
                // A failed creation is only shown, and the remaining items are still checked.
                if (Avisar) Avisar(e.mensagem());
            }
        } else {
            const QString ean = item.cEAN.trimmed();
            // Tells apart a product that is wholly unknown from one whose barcode is registered
            // but lacks the link to this supplier, so the user knows whether to register or only
            // to link.
            const bool comBarras =
                !ean.isEmpty() && ExisteRegistro(QStringLiteral("select uveprocod from uve where uvecodbar = :0 limit 1"), ean);
            if (comBarras)
                critica(col(QStringLiteral("NAO CADASTR"), 12) + u'|' + col(item.cProd.trimmed(), 8) + u'|' + col(xProd.left(55), 55) + u'|' +
                        col(ean, 14) + u'|' + QStringLiteral("** PRODUTO CADASTRADO MAS NAO VINCULADO A UM FORNECEDOR **"));
            else
                critica(col(QStringLiteral("NAO CADASTR"), 12) + u'|' + col(item.cProd.trimmed(), 8) + u'|' + col(xProd.left(55), 55) + u'|' +
                        asteriscos);
        }
        registrar(MolduraTraco(), tlNormal);
        return false;
    }
    // The multiplier converts the supplier's quantity into stock quantity; at zero the goods would
    // enter as nothing.
    if (p->fpemult <= Decimal()) critica(QStringLiteral("! O produto: ") + xProd + QStringLiteral(" possui multiplicador do fornecedor igual a zero."));
    if (item.NCM.trimmed() != p->proncm)
        registrar(QStringLiteral("! O produto: ") + xProd + QStringLiteral(" possui NCM divergente do enviado pelo fornecedor (NCM = ") + item.NCM +
                      QStringLiteral(" )."),
                  tlAviso);
    // Shows the conversion the user should verify: 10 units on the invoice with a multiplier of 12
    // give 120 in the product's own unit.
    const QString quantidade = u' ' + numeroCurto(item.qCom) + u' ' + item.uCom + QStringLiteral(" * ") + numeroCurto(p->fpemult) +
                               QStringLiteral(" = ") + numeroCurto(item.qCom * p->fpemult) + u' ' + p->uveun;
    const int cfop = cfopEntrada(item.CFOP);
    QString textoCfop;
    if (cfop < 1)
        critica(QStringLiteral("! O produto: ") + xProd + QStringLiteral(" não possui um CFOP de entrada referente ao CFOP:") + item.CFOP);
    else
        textoCfop = QString::number(cfop);
    // Sums the value of items with CST 41 and CST 70 for the header's nfvlisento and nfvloutros.
    // For example, items of 100 (41), 50 (70) and 30 (00) leave 100 and 50.
    if (item.cst == QLatin1String("41")) m_isento += item.vProd;
    else if (item.cst == QLatin1String("70")) m_outros += item.vProd;
    if (item.pICMSST.ehZero() && item.vBCST > Decimal())
        registrar(QStringLiteral("! O produto: ") + xProd +
                      QStringLiteral(" possui BC.ICMS-ST porem não possui uma %ICMS-ST, acesse a rotina \"Tributação de entrada\" para corrigir os valores."),
                  tlAviso);
    // The exception becomes a critique, so one product without configuration does not end the
    // checking of the others.
    try {
        ValidarCSTPisCofins(m_l.operacao(), p->procod, m_l.empresa());
    } catch (const Excecao &) {
        critica(QStringLiteral("! O produto: ") + xProd + QStringLiteral(" não possui um CST PIS/COFINS configurado."));
    }
    // Only codes from 50 up need a mapping: 49 passes, 50 is looked up. importarItens uses the
    // same limit and writes an empty code below it, so the two conditions must change together.
    if (item.cstIPI.trimmed().toInt() > 49 && cstIPIEntrada(item.cstIPI).isEmpty())
        critica(QStringLiteral("! O produto: ") + xProd + QStringLiteral(" não possui um CST IPI de entrada referente ao CST IPI:") + item.cstIPI);
    registrar(linhaProdutoXML(QStringLiteral("Ok"), item.cProd.trimmed(), xProd, quantidade, item.CFOP, textoCfop), tlNormal);
    registrar(linhaProdutoXML(QStringLiteral("Zorvane"), QString::number(p->procod), p->prodes, QString(), QString(), QString()), tlNormal);
    registrar(MolduraTraco(), tlNormal);
    return m_criticas == antes;
}

// Creates a product from the XML item, already linked to the supplier, and returns its code. If
// the link exists by the time the lock is obtained, the existing product's code is returned and
// nothing is written.
int TImportacaoXMLFornecedor::criarProduto(const TItemLidoNFe &item)
{
    const QString cProd = item.cProd.trimmed();
    int codigo = 0;
    // pro, uve, est and fpe in one transaction, or none; two imports of the same file at once
    // create one product: the second waits for the lock and then finds the first one's link
    TControleTransacao::Executar(this, [&] {
        // The lock is held until the transaction ends, by commit or rollback. Its key joins
        // company, supplier and product code; two keys with the same hash would only make one
        // creation wait for the other.
        SelecionarValor(QStringLiteral("select pg_advisory_xact_lock(:0, hashtext(:1))"),
                        {kTravaProdutoXML, QStringLiteral("%1/%2/%3").arg(m_l.empresa()).arg(m_forn.parcod).arg(cProd)});
        if (const auto existente = produtoVinculado(cProd)) {
            codigo = existente->procod;
            return;
        }
        Produto p;
        p.prodes = item.xProd.trimmed();
        p.prodesreduzida = item.xProd.trimmed().left(30);
        p.proref = cProd;
        p.proncm = item.NCM.trimmed();
        // Classification codes the XML does not carry are fixed at 1, here and in the complete
        // data below, to be adjusted in the register later.
        p.prodeppcod = 1;
        p.promarcascod = 1;
        p.protipo = QStringLiteral("PR");
        EmbalagemProduto e;
        e.uvetipo = QStringLiteral("P");
        const QString ean = item.cEAN.trimmed();
        // "SEM GTIN" is what an NF-e carries when the item has no barcode. Stored as it is, it
        // would become the shared barcode of unrelated products.
        e.uvecodbar = ean.compare(QLatin1String("SEM GTIN"), Qt::CaseInsensitive) == 0 ? QString() : ean;
        e.uvedes = item.uCom;
        e.uveun = item.uCom;
        e.uvemult = 1;
        e.uvedivunit = 1;
        e.uvepesoliq = e.uvepesobruto = e.uvevolume = 1;
        // uvedispentr must be "S": produtoVinculado returns only packagings enabled for entry, and
        // without it the new product would still be reported as not linked.
        e.uvedispven = e.uvedispfv = e.uvedispentr = e.uvedispetiq = QStringLiteral("S");
        e.uvepermitirvendafracionada = QStringLiteral("N");
        p.embalagens << e;
        FornecedorProduto f;
        f.fpeforparcod = m_forn.parcod;
        f.fpetipo = QStringLiteral("P");
        // The trimmed code, the same form produtoVinculado searches with.
        f.fpecodproforn = cProd;
        // Starts at 1, so quantities enter as the invoice states them until someone sets the real
        // conversion. Zero would be refused by criticarProduto.
        f.fpemult = 1;
        f.fpeqtmaster = 1;
        f.fpeprodes = item.xProd.trimmed();
        p.fornecedores << f;
        p.estoque.estappcod = 1;
        p.estoque.estdispven = p.estoque.estdispfv = QStringLiteral("S");
        p.estoque.estforalinha = QStringLiteral("N");
        p.estoque.estcstpiscofinscod = item.cstPIS.trimmed();
        p.estoque.estcstipicod = item.cstIPI.trimmed();
        p.estoque.estaliqipi = item.pIPI;
        DadosCompletosProduto c;
        c.prosecpcod = c.procatcod = c.proscatcod = c.profamcod = 1;
        c.procest = item.CEST.trimmed();
        c.proespecificacao = item.infAdProd;
        c.prouvenf = QStringLiteral("V");
        c.probalanca = QStringLiteral("N");
        p.completo = c;
        ServicoProduto::Salvar(p);
        // Read only after Salvar, since the new product has no code set before it.
        codigo = p.procod;
    });
    return codigo;
}

// Closes the report and, when there are no critiques and the entry is being edited, fills the
// entry. Outside editing it stops after the count, leaving the entry untouched.
void TImportacaoXMLFornecedor::concluir()
{
    registrar(MolduraIgual(), tlNormal);
    registrar(QStringLiteral("NÚMERO DE CRÍTICAS ENCONTRADAS: ") + QString::number(m_criticas), tlNormal);
    if (m_criticas != 0 || !m_l.editando()) return;
    registrar(MolduraTraco(), tlNormal);
    registrar(QStringLiteral("Inserindo nota"), tlNormal);
    if (IniciarProgresso) IniciarProgresso(9 * (int(m_nota.itens.size()) + 1));
    // all of it or nothing: a failure in the middle gives the entry back new, under its operation
    const int operacao = m_l.operacao();
    try {
        importarCabecalho();
        avancar();
        importarItens();
        // Instalments are imported only for operations that generate accounts.
        if (m_l.Operacao.geraContas) importarCobranca();
    } catch (...) {
        // Novo discards whatever was half filled; the operation, saved beforehand, is then applied
        // again, and the original error continues to the caller.
        m_l.Novo();
        m_l.AplicarOperacao(operacao);
        throw;
    }
}

// Copies the supplier and the invoice totals into the header and the key and protocol into
// QueryNFE. It must run before importarItens, which copies company, supplier, number and series
// from the header into every item.
void TImportacaoXMLFornecedor::importarCabecalho()
{
    TDataSet &nf = m_l.QueryNF;
    const auto w = [&nf](const char *c, const QVariant &v) { nf.campo(QLatin1String(c)).definirValor(v); };
    m_l.Descricoes.CNPJ = m_forn.parcnpjcpf;
    m_l.Descricoes.Nome = m_forn.pardes;
    m_l.Descricoes.Fantasia = m_forn.parfan;
    w("nfempparcod", m_l.empresa());
    w("nfparcod", m_forn.parcod);
    w("nfnum", m_nota.numero);
    w("nfserie", m_nota.serie);
    w("nfdtemi", m_nota.emissao);
    // The exit date may be absent from the file; the issue date then stands in for it.
    w("nfdtsai", m_nota.saida.isValid() ? m_nota.saida : m_nota.emissao);
    w("nfvl", decXML(m_nota.vNF));
    w("nfvlpro", decXML(m_nota.vProd));
    w("nfbcicms", decXML(m_nota.vBC));
    w("nfvlicms", decXML(m_nota.vICMS));
    w("nfbcicmsst", decXML(m_nota.vBCST));
    w("nfvlicmsst", decXML(m_nota.vST));
    w("nfvlipi", decXML(m_nota.vIPI));
    w("nfvlfrete", decXML(m_nota.vFrete));
    w("nfvlseguro", decXML(m_nota.vSeg));
    w("nfvldesc", decXML(m_nota.vDesc));
    w("nfvloutrasdesp", decXML(m_nota.vOutro));
    // These two are not read from the XML totals: criticarProduto summed them from the items.
    w("nfvlisento", decXML(m_isento));
    w("nfvloutros", decXML(m_outros));
    TDataSet &k = m_l.QueryNFE;
    if (!k.editando()) k.editar();
    const auto e = [&k](const char *c, const QVariant &v) { k.campo(QLatin1String(c)).definirValor(v); };
    // the key as its 44 digits, as every reader of an entry's key takes it
    e("nfechave", m_nota.chave());
    if (m_nota.temProtocolo) {
        // The first 19 characters are date and time without the UTC offset, so the hour stays as
        // written in the protocol and is not converted. Text that cannot be parsed is stored
        // unchanged.
        const QDateTime recebido = QDateTime::fromString(m_nota.dhRecbto.left(19), Qt::ISODate);
        e("nfe_infprot_nprot", m_nota.nProt);
        e("nfe_infprot_dhrecbto", recebido.isValid() ? recebido.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : m_nota.dhRecbto);
        e("nfe_infprot_msg", m_nota.xMotivo);
        e("nfe_infprot_tpamb", m_nota.tpAmb);
        e("nfe_infprot_veraplic", m_nota.verAplic);
        e("nfe_infprot_digval", m_nota.digVal);
        e("nfe_infprot_cstat", m_nota.cStat);
    }
}

// Turns the XML items into entry items. Lines with the same product and packaging are merged into
// one row, with quantities and values added up.
void TImportacaoXMLFornecedor::importarItens()
{
    m_l.TotalParcelas = Decimal();
    TDataSet &i = m_l.QueryNFI;
    const auto w = [&i](const char *c, const QVariant &v) { i.campo(QLatin1String(c)).definirValor(v); };
    const auto d = [&i](const char *c) { return i.campo(QLatin1String(c)).decimal(); };
    const QDateTime agora = m_l.agora();
    for (const TItemLidoNFe &x : m_nota.itens) {
        const auto p = produtoVinculado(x.cProd);
        // criticar already refused unlinked codes; this catches a link removed between the two
        // passes.
        if (!p) throw Excecao(QStringLiteral("O produto ") + x.cProd.trimmed() + QStringLiteral(" do XML não está vinculado ao fornecedor."));
        const int cfop = cfopEntrada(x.CFOP);
        const bool existia = m_l.LocalizarItem(p->procod, p->uvecod);
        if (existia) {
            // Takes the row's old amounts out of the totals before it changes; the new ones go in
            // after it is stored. With a row of 100 that receives 65 more, the totals lose 100 and
            // gain 165; without this step they would show 265.
            m_l.Totais.somarLinha(i, -1);
            i.editar();
        } else {
            i.acrescentar();
            // The assignments below add to the current value of these fields, so a new row has to
            // start from zero.
            for (const char *c : {"nfiqtde", "nfivl", "nfivldesc", "nfivlfrete", "nfivlseguro", "nfivloutrasdesp", "nfibcicms", "nfivlicms",
                                  "nfibcicmsst", "nfivlicmsst", "nfivlipi", "nfivlisento", "nfivldespnrat", "nfiqtdedevolpend"})
                w(c, decXML(Decimal()));
            w("nficadusuparcod", m_l.funcionario());
            w("nficadhorario", agora);
        }
        try {
            w("nfialtusuparcod", m_l.funcionario());
            w("nfialthorario", agora);
            w("nfinfempparcod", m_l.QueryNF.campo(QStringLiteral("nfempparcod")).valor());
            w("nfinfparcod", m_l.QueryNF.campo(QStringLiteral("nfparcod")).valor());
            w("nfinfnum", m_l.QueryNF.campo(QStringLiteral("nfnum")).valor());
            w("nfinfserie", m_l.QueryNF.campo(QStringLiteral("nfserie")).valor());
            w("nfiforparcod", m_l.QueryNF.campo(QStringLiteral("nfparcod")).valor());
            w("nfiprocod", p->procod);
            w("nfiuvecod", p->uvecod);
            w("nfiuvedes", p->uvedes);
            // The supplier's multiplier, not the packaging's own uvemult: quantity and unit in
            // this row are those of the invoice.
            w("nfiuvemult", decXML(p->fpemult));
            w("nfiuveun", x.uCom);
            w("nfiqtde", decXML(d("nfiqtde") + x.qCom));
            w("nfivl", decXML(d("nfivl") + x.vProd));
            w("nfivldesc", decXML(d("nfivldesc") + x.vDesc));
            w("nfivlfrete", decXML(d("nfivlfrete") + x.vFrete));
            w("nfivlseguro", decXML(d("nfivlseguro") + x.vSeg));
            w("nfivloutrasdesp", decXML(d("nfivloutrasdesp") + x.vOutro));
            // Computed from the accumulated amounts, so a merged row gets the average price: 10
            // for 100 plus 5 for 65 is 165 / 15 = 11. A zero quantity gives zero instead of a
            // division error.
            const Decimal unitario = d("nfiqtde").ehZero() ? Decimal() : d("nfivl") / d("nfiqtde");
            w("nfivltabunit", decXML(unitario));
            w("nfivlunit", decXML(unitario));
            w("nfivloutrasdespforn", decXML(m_l.OutrasDespesasFornecedor(p->procod, d("nfivl"))));
            w("nficfopcod", cfop);
            w("nfipercredbcicms", decXML(x.pRedBC));
            w("nfipercredbcicmsst", decXML(x.pRedBCST));
            // CRT 1 is an issuer under Simples Nacional, whose items carry a CSOSN and a credit
            // rate in place of the CST and the normal ICMS values.
            if (m_nota.crt != 1) {
                // Origin and CST are joined as text: "0" and "41" become "041".
                w("nficstcod", x.orig + x.cst);
                w("nfivlisento", decXML(x.cst == QLatin1String("41") ? d("nfivlisento") + x.vProd : Decimal()));
                w("nfialiqicms", decXML(x.pICMS));
                w("nfibcicms", decXML(d("nfibcicms") + x.vBC));
                w("nfivlicms", decXML(d("nfivlicms") + x.vICMS));
                w("nfibcfcp", decXML(x.vBCFCP));
                w("nfifcpaliqicms", decXML(x.pFCP));
                w("nfifcpvlqicms", decXML(x.vFCP));
            } else {
                w("nficsosncod", QString::number(x.csosn.toInt()));
                w("nfialiqcredsn", decXML(x.pCredSN));
                w("nfivlcredicmssn", decXML(x.vCredICMSSN));
                w("nfivlisento", decXML(Decimal()));
            }
            // Without an ST rate these fields are left as they were, zero for base and value in a
            // new row. An item with an ST base but no rate was reported as a warning by
            // criticarProduto.
            if (x.pICMSST > Decimal()) {
                w("nfibcicmsst", decXML(d("nfibcicmsst") + x.vBCST));
                w("nfialiqicmsst", decXML(x.pICMSST));
                w("nfivlicmsst", decXML(d("nfivlicmsst") + x.vICMSST));
                w("nfibcfcpst", decXML(x.vBCFCPST));
                w("nfifcpaliqicmsst", decXML(x.pFCPST));
                w("nfifcpvlqicmsst", decXML(x.vFCPST));
            }
            w("nficstipicod", x.cstIPI.trimmed().toInt() < 50 ? QString() : cstIPIEntrada(x.cstIPI));
            w("nfialiqipi", decXML(x.pIPI));
            w("nfivlipi", decXML(d("nfivlipi") + x.vIPI));
            // A base is written only when the XML brings one, so an absent value does not
            // overwrite the field with zero.
            if (x.vBCPIS > Decimal()) w("nfibcpis", decXML(x.vBCPIS));
            if (x.vBCCOFINS > Decimal()) w("nfibccofins", decXML(x.vBCCOFINS));
            // Comes after the other fields and before gravar, because the calculation works on the
            // row as it stands, including amounts merged from earlier lines.
            CalcularPisCofinsItem(i, LerRegraPisCofinsEntrada(m_l.operacao(), m_l.empresa(), p->procod));
            i.gravar();
        } catch (...) {
            // Leaves the dataset out of editing before the error goes on to concluir, which resets
            // the entry.
            if (i.editando()) i.cancelar();
            throw;
        }
        // Done once the row is stored, so that LocalizarItem can find it when a later XML line
        // brings the same product and packaging.
        m_l.IndexarItemAtual();
        m_l.Totais.somarLinha(i, 1);
        avancar();
    }
}

// Creates one instalment for each duplicata of the invoice, with the billing type set in the
// supplier's record. If the supplier has none, or the invoice has no duplicatas, a warning is
// reported and the entry goes on without instalments.
void TImportacaoXMLFornecedor::importarCobranca()
{
    const int cobranca = ValorInteiro(SelecionarValor(QStringLiteral("select fortccod from forn where forparcod = :0"), m_l.parceiro()));
    if (cobranca < 1 || m_nota.duplicatas.empty()) {
        registrar(QStringLiteral("+- COBRANCA NAO CADASTRADA"), tlAviso);
        registrar(MolduraTraco(), tlAviso);
        return;
    }
    const QString descricao = ValorTexto(SelecionarValor(QStringLiteral("select tcdes from tc where tccod = :0"), cobranca));
    m_l.TotalParcelas = Decimal();
    int numero = 0;
    for (const TDuplicataLidaNFe &dup : m_nota.duplicatas) {
        TParcelaDigitada p;
        // Numbered from 1 in the order of the file; the number printed on the duplicata is not
        // used.
        p.Parcela = QString::number(++numero);
        p.Cobranca = QString::number(cobranca);
        p.CobrancaDes = descricao;
        // Value and due date are passed as text, the form TParcelaDigitada holds, and stored
        // through GravarParcela.
        p.Valor = TextoCaixa(dup.vDup);
        p.Vencimento = dup.dVenc.toString(QStringLiteral("dd/MM/yyyy"));
        m_l.GravarParcela(p);
    }
}
