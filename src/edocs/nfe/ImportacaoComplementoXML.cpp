/*
 * Fills a complement of an invoice from the supplier's NF-e XML. Importar reads the file, checks
 * signature, protocol, duplicity, supplier and recipient, and then works in two passes over the
 * items: the first finds each one's product and packaging on the base invoice, the second adds its
 * taxes to the matching complement line. Each refusal is logged and returns false with the
 * caller's data untouched. RegistrarImportacaoComplementoXML plugs this into the complement
 * window, adding the file choice and the processing window.
 */
#include "edocs/nfe/ImportacaoComplementoXML.h"

#include "edocs/nfe/ConferenciaNFeFornecedor.h"
#include "edocs/nfe/LeitorNFeFornecedor.h"
#include "edocs/xml/AssinadorXML.h"
#include "framework/input/SelecaoArquivo.h"
#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormProcesso.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/Processamento.h"
#include "framework/output/LayoutTexto.h"
#include "framework/session/Sessao.h"
#include "framework/text/LeituraExterna.h"
#include "framework/text/TratamentoTexto.h"
#include "sales/invoicing/FormComplICMS.h"

#include <QFile>

namespace {

// A product of the supplier among the base invoice's items (every value bound).
const QString kSqlProdutoComplementoXML = QStringLiteral(
    "select procod, prodes, uvecod from pro join uve on uveprocod = procod and uvedispentr = 'S' "
    "join fpe on fpeprocod = procod join nfi on nfinfcod = :0 and nfiprocod = procod and nfiuvecod = uvecod "
    "where fpecodproforn = :1 and fpeforparcod = :2 and fpeempparcod = :3 order by procod, uvecod limit 1");

QString traco33() { return RepetirCaractere(QLatin1Char('-'), 33); }

} // namespace

bool TImportacaoComplementoXML::Importar(const QByteArray &xml, TDadosComplemento &dados)
{
    TNotaLidaNFe nota;
    QString erro;
    if (!LerNotaNFeFornecedor(xml, nota, &erro)) {
        registrar(QStringLiteral("Arquivo XML desconhecido") + (erro.isEmpty() ? QString() : QStringLiteral(": ") + erro + u'.'), trErro);
        return false;
    }
    // the file must be the issuer's own, unchanged, and authorised for its own key
    if (!TAssinadorXML::Verificar(xml, QStringLiteral("infNFe"), &erro)) {
        registrar(QStringLiteral("Assinatura digital do XML inválida: ") + erro, trErro);
        return false;
    }
    // Both conditions must hold: a protocol with status 100 but another invoice's key is refused,
    // and so is the right key with a status other than 100 or 150.
    if (nota.temProtocolo && (nota.chNFe != nota.chave() || (nota.cStat != QLatin1String("100") && nota.cStat != QLatin1String("150")))) {
        registrar(QStringLiteral("O protocolo do XML não autoriza a nota ") + nota.chave() + QStringLiteral("."), trErro);
        return false;
    }
    // Documents are compared by digits alone, here and in the SQL, so "12.345-6" and "123456"
    // match whatever punctuation either side was stored with.
    const QString emitente = ApenasNumeros(nota.emitDocumento);
    // Rows with status EX do not count, so a number that exists only in such rows can still be
    // imported.
    if (ExisteRegistro(QStringLiteral("select nfnum from nf join par on nfparcod = parcod where regexp_replace(coalesce(parcnpjcpf, ''), '[^0-9]', '', 'g') = :0 "
                                      "and nfnum = :1 and nfserie = :2 and nfsta <> 'EX'"),
                       {emitente, nota.numero, nota.serie})) {
        registrar(QStringLiteral("! NOTA: ") + QString::number(nota.numero) + QStringLiteral(" JÁ CADASTRADA NA BASE DE DADOS."), trErro);
        return false;
    }
    // When several suppliers share the document, the lowest parcod wins, which keeps the choice
    // the same from run to run.
    const int fornecedor = ValorInteiro(SelecionarValor(
        QStringLiteral("select parcod from par join forn on parcod = forparcod where regexp_replace(coalesce(parcnpjcpf, ''), '[^0-9]', '', 'g') = :0 "
                       "order by parcod limit 1"),
        emitente));
    if (fornecedor <= 0) {
        registrar(QStringLiteral("! Fornecedor: ") + nota.emitDocumento + QStringLiteral(" - ") + nota.emitNome + QStringLiteral(" não encontrado."),
                  trErro);
        return false;
    }
    const QVariantList empresa = SelecionarValor(QStringLiteral("select parcnpjcpf, pardes from par where parcod = :0"), EmpresaAtual).toList();
    if (ApenasNumeros(ValorTexto(empresa.value(0))) != ApenasNumeros(nota.destDocumento)) {
        registrar(QStringLiteral("Este XML não está destinada à esta empresa.\r\nDestinatário no XML:") + nota.destDocumento + QStringLiteral(" - ") +
                      nota.destNome + QStringLiteral("\r\nEmpresa Logada :    ") + ValorTexto(empresa.value(0)) + QStringLiteral(" - ") +
                      ValorTexto(empresa.value(1)),
                  trErro);
        return false;
    }
    registrar(QStringLiteral("1-NF: ") + QString::number(nota.numero) + QStringLiteral("-") + nota.emissao.toString(QStringLiteral("dd/MM/yyyy")),
              trNormal);
    registrar(QStringLiteral("Validando Produtos"), trNormal);
    std::vector<std::pair<int, int>> produtos;   // product and packaging of each item of the file
    // A missing product does not stop the loop: the whole file is checked, so the user sees every
    // unmatched item in one run.
    bool falhou = false;
    for (const auto &i : nota.itens) {
        // The search is limited to the base invoice's items. A product that is registered but
        // absent from that invoice, or there in another packaging, also ends as "NAO CADASTRADO".
        auto c = AbrirConsulta(kSqlProdutoComplementoXML, {dados.notaBase, i.cProd.trimmed(), fornecedor, EmpresaAtual});
        const QString xProd = AlinharTexto(i.xProd.left(55), 55, QStringLiteral("e"), false);
        if (c->vazia()) {
            falhou = true;
            registrar(QStringLiteral("NAO CADASTRADO - ") + AlinharTexto(i.cProd.trimmed(), 8, QStringLiteral("e"), false) + QStringLiteral(" - ") + xProd,
                      trErro);
            registrar(traco33(), trErro);
            // Placeholder that keeps produtos in step with nota.itens, since the second pass pairs
            // them by index.
            produtos.emplace_back(0, 0);
            continue;
        }
        registrar(AlinharTexto(QStringLiteral("Ok"), 14, QStringLiteral("e"), false) + QStringLiteral(" - ") +
                      AlinharTexto(i.cProd, 8, QStringLiteral("e"), false) + QStringLiteral(" - ") + xProd,
                  trSucesso);
        registrar(AlinharTexto(QStringLiteral("Zorvane"), 11, QStringLiteral("e"), false) + QStringLiteral(" - ") +
                      AlinharTexto(QString::number(c->inteiro(QStringLiteral("procod"))), 8, QStringLiteral("e"), false) + QStringLiteral(" - ") +
                      AlinharTexto(c->texto(QStringLiteral("prodes")), 55, QStringLiteral("e"), false),
                  trSucesso);
        registrar(traco33(), trSucesso);
        produtos.emplace_back(c->inteiro(QStringLiteral("procod")), c->inteiro(QStringLiteral("uvecod")));
    }
    if (falhou) return false;
    registrar(QStringLiteral("+---------------------------+"), trNormal);
    registrar(QStringLiteral("Inserindo nota"), trNormal);

    // everything is applied to a copy; the complement changes only when all of it went well
    TDadosComplemento novo = dados;
    Decimal isento;
    for (size_t k = 0; k < nota.itens.size(); ++k) {
        const TItemLidoNFe &x = nota.itens[k];
        TItemComplemento *linha = nullptr;
        // Product and packaging must both match, because one product may stand on the invoice in
        // two packagings.
        for (auto &i : novo.itens)
            if (i.produto == produtos[k].first && i.embalagem == produtos[k].second) linha = &i;
        if (!linha) {
            registrar(QStringLiteral("NAO CADASTRADO - ") + x.cProd.trimmed(), trErro);
            return false;
        }
        // Taken before any field changes; MarcarAlteracao compares against it, so it has to stay
        // ahead of the assignments.
        const TItemComplemento antes = *linha;
        linha->percRedBC = x.pRedBC;
        linha->percRedBCST = x.pRedBCST;
        // crt 1 is the Simples Nacional regime: CSOSN and credit are taken, the line's ICMS base
        // and value stay as they were, and the exempt value is cleared.
        if (nota.crt != 1) {
            linha->vlIsento = x.cst == QLatin1String("40") ? linha->vlIsento + x.vProd : Decimal();
            linha->aliqICMS = x.pICMS;
            // Amounts add up while rates are replaced. Two file items with bases 100.00 and 50.00
            // at 18%, both falling on a line that starts at zero, leave bcICMS at 150.00 and
            // aliqICMS at 18.
            linha->bcICMS += x.vBC;
            linha->vlICMS += x.vICMS;
        } else {
            linha->csosn = x.csosn;
            linha->aliqCredSN = x.pCredSN;
            linha->vlCredSN = x.vCredICMSSN;
            linha->vlIsento = Decimal();
        }
        // An item without an ST rate leaves the line's ST fields alone, so it cannot wipe the rate
        // set by an earlier item on the same line.
        if (x.pICMSST > Decimal()) {
            linha->bcST += x.vBCST;
            linha->aliqST = x.pICMSST;
            linha->vlST += x.vICMSST;
        }
        linha->aliqIPI = x.pIPI;
        linha->vlIPI += x.vIPI;
        // Must follow the last tax assignment, or later changes would escape the comparison.
        TServicoComplemento::MarcarAlteracao(antes, *linha);
        // a Simples issuer's credit is a change of the item too
        if (nota.crt == 1 && (linha->vlCredSN != antes.vlCredSN || linha->csosn != antes.csosn)) linha->alterado = true;
        isento += linha->vlIsento;
    }
    novo.numero = nota.numero;
    novo.serie = nota.serie;
    novo.emissao = nota.emissao;
    // The exit date is optional in the file; the issue date stands in for it.
    novo.saida = nota.saida.isValid() ? nota.saida : nota.emissao;
    novo.vlIsento = isento;
    novo.protocolo.chave = nota.id;
    if (nota.temProtocolo) {
        novo.protocolo.protocolo = nota.nProt;
        // The first 19 characters drop the time zone offset: a time part of T14:20:31-03:00 is
        // stored as 14:20:31, the issuer's local time. Text that does not parse is kept as it
        // came.
        const QDateTime recebido = QDateTime::fromString(nota.dhRecbto.left(19), Qt::ISODate);
        novo.protocolo.recebimento = recebido.isValid() ? recebido.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) : nota.dhRecbto;
        novo.protocolo.mensagem = nota.xMotivo;
        novo.protocolo.ambiente = nota.tpAmb;
        novo.protocolo.versao = nota.verAplic;
        novo.protocolo.digest = nota.digVal;
        novo.protocolo.status = nota.cStat;
    }
    // The only write to the caller's data, reached after every item has found its line.
    dados = std::move(novo);
    registrar(QStringLiteral("Leitura de XML finalizada"), trSucesso);
    return true;
}

void RegistrarImportacaoComplementoXML()
{
    // The result tells the window whether dados changed: false covers both a cancelled choice and
    // a refused file.
    DefinirImportadorXMLComplemento([](QWidget *janela, TDadosComplemento &dados) {
        const QString arquivo = EscolherArquivo(janela, QStringLiteral("Selecione o arquivo a importar"), QString(),
                                                             QStringLiteral("NFe (*.XML *.xml)"));
        if (arquivo.isEmpty()) return false;
        if (!QFile::exists(arquivo)) throw Excecao(QStringLiteral("Não foi possível abrir o arquivo ") + arquivo);
        // Read before the processing window opens, with a size limit passed to the reader.
        const QByteArray xml = LerArquivoExterno(arquivo, TamanhoMaximoNFeFornecedor);
        // Starts false, so the import counts as done only if Importar returned true. The lambda
        // holds ok, xml and dados by reference, so they must outlive p.Executar().
        bool ok = false;
        TProcessamento p(
            [&] {
                TImportacaoComplementoXML importacao([](const QString &texto, int tipo) { RegistrarProcesso(texto, tipo); });
                ok = importacao.Importar(xml, dados);
            },
            janela);
        p.Executar();
        return ok;
    });
}
