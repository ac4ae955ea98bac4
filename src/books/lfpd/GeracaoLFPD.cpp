/*
 * Checks the inputs, prepares one consistent read of the database and writes the book's text file.
 * The supplier data comes from an ini file beside the program and must be complete before a
 * generation starts. GerarLivroEletronico opens the read, tunes its transaction, fills the shared
 * context and makes the checks that can still stop the work. GravarArquivoAsideLFPD then runs the
 * block writers in order, adds block 9, ends the read and commits the file, or cancels it on
 * failure.
 */
#include "books/lfpd/GeracaoLFPD.h"

#include "books/CFOPsForaDaLista.h"
#include "books/LeituraFiscal.h"

#include "books/lfpd/ContextoLFPD.h"
#include "books/lfpd/DocumentosLFPD.h"
#include "books/lfpd/ListasCFOPLFPD.h"
#include "framework/core/Excecao.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/BancoDados.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/db/ControleTransacao.h"
#include "framework/db/FiltroSQL.h"
#include "framework/output/ArquivoGerado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString MensagemDatasLFPD() { return QStringLiteral("A data inicial deve ser anterior ou igual a data final."); }
QString MensagemLocalLFPD() { return QStringLiteral("Local Inexistente."); }
QString MensagemSucessoLFPD() { return QStringLiteral("Arquivo gerado com sucesso."); }

// The path depends on the folder and the two dates alone, so the normal and TARE variants of one
// period share the same file name.
QString ArquivoLFPD(const QString &pasta, const QDate &inicio, const QDate &fim)
{
    return QDir(pasta).filePath(QStringLiteral("LE_") + DataLFPD(inicio) + u'_' + DataLFPD(fim) + QStringLiteral(".txt"));
}

namespace {

// Ties an ini key to the label shown to the user and to the field that holds the value.
struct TChaveFornecedorLFPD {
    const char *chave;
    const char *nome;
    QString TDadosFornecedorSistema::*campo;
};
// Reading, completeness check, message and demonstration values all loop over this table, so a new
// row becomes a required setting in each of them. The labels hold accented text and are read as
// UTF-8; the keys are plain ASCII.
const TChaveFornecedorLFPD kChavesFornecedor[] = {
    {"LivroEletronico/FornecedorNome", "nome da empresa fornecedora do sistema", &TDadosFornecedorSistema::nome},
    {"LivroEletronico/FornecedorCNPJ", "CNPJ da empresa fornecedora", &TDadosFornecedorSistema::cnpj},
    {"LivroEletronico/FornecedorCPFTecnico", "CPF do técnico responsável", &TDadosFornecedorSistema::cpfTecnico},
    {"LivroEletronico/FornecedorTelefone", "telefone da empresa fornecedora", &TDadosFornecedorSistema::telefone},
    {"LivroEletronico/FornecedorEmail", "e-mail da empresa fornecedora", &TDadosFornecedorSistema::email},
};

} // namespace

namespace {

// The ini takes its name from the executable, so renaming the program changes the file consulted.
// Just the last suffix is dropped: "app.v2.exe" gives "app.v2.ini".
QString ArquivoInstalacaoLFPD()
{
    const QString nome = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QDir(PastaPrograma()).filePath((nome.isEmpty() ? QStringLiteral("zorvane") : nome) + QStringLiteral(".ini"));
}

} // namespace

// Writes demonstration values for the missing keys and leaves filled ones as they are. True means
// something was written successfully; false means either that nothing was missing or that the
// write failed.
bool GarantirFornecedorSistemaDemonstracao()
{
    QStringList faltando;
    DadosFornecedorSistemaInstalacao(&faltando);
    if (faltando.isEmpty()) return false;
    const TDadosFornecedorSistema demo{QStringLiteral("ZORVANE SISTEMAS DEMONSTRACAO LTDA"), QStringLiteral("11444777000161"),
                                       QStringLiteral("52998224725"), QStringLiteral("(61) 3030-4040"),
                                       QStringLiteral("suporte@zorvane.com.br")};
    QSettings s(ArquivoInstalacaoLFPD(), QSettings::IniFormat);
    for (const TChaveFornecedorLFPD &c : kChavesFornecedor)
        if (faltando.contains(QString::fromLatin1(c.chave))) s.setValue(QString::fromLatin1(c.chave), demo.*c.campo);
    // QSettings delays its writes, so the status says nothing about the file until sync has run.
    s.sync();
    return s.status() == QSettings::NoError;
}

// Without an ini file all fields stay empty and, when faltando is given, it receives every key.
// Values are trimmed, so one made of spaces counts as missing. The caller's list is cleared first.
TDadosFornecedorSistema DadosFornecedorSistemaInstalacao(QStringList *faltando)
{
    TDadosFornecedorSistema d;
    const QString ini = ArquivoInstalacaoLFPD();
    if (QFileInfo::exists(ini)) {
        QSettings s(ini, QSettings::IniFormat);
        for (const TChaveFornecedorLFPD &c : kChavesFornecedor) d.*c.campo = s.value(QString::fromLatin1(c.chave)).toString().trimmed();
    }
    if (faltando) {
        faltando->clear();
        for (const TChaveFornecedorLFPD &c : kChavesFornecedor)
            if ((d.*c.campo).isEmpty()) *faltando << QString::fromLatin1(c.chave);
    }
    return d;
}

// An empty result means the data is complete. Values are trimmed again because the structure may
// have been filled by a caller instead of from the ini.
QString MensagemFornecedorIncompleto(const TDadosFornecedorSistema &d)
{
    QStringList faltando;
    for (const TChaveFornecedorLFPD &c : kChavesFornecedor)
        if ((d.*c.campo).trimmed().isEmpty())
            faltando << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(c.nome), QString::fromLatin1(c.chave));
    if (faltando.isEmpty()) return QString();
    return QStringLiteral("Os dados do fornecedor do sistema (registro 0125) não estão configurados nesta instalação: %1.")
        .arg(faltando.join(QStringLiteral(", ")));
}

// Throws Excecao for invalid input, and returns with gerado false when the user declines the CFOP
// question. Checks that need no database come first.
TResultadoLFPD GerarLivroEletronico(const TParametrosLFPD &p)
{
    if (!p.inicio.isValid() || !p.fim.isValid() || p.fim < p.inicio) throw Excecao(MensagemDatasLFPD());
    if (p.pasta.trimmed().isEmpty() || !QFileInfo(p.pasta).isDir()) throw Excecao(MensagemLocalLFPD());
    const QString fornecedor = MensagemFornecedorIncompleto(p.fornecedor);
    if (!fornecedor.isEmpty()) throw Excecao(fornecedor);
    // A connection given in the parameters takes precedence over the current one.
    TBancoDados *banco = p.banco ? p.banco : TControleTransacao::ObterDatabase();
    if (!banco) throw Excecao(QStringLiteral("Sem conexão com o banco de dados."));

    TResultadoLFPD r;
    r.arquivo = ArquivoLFPD(p.pasta, p.inicio, p.fim);
    // every read of the generation in one snapshot
    TLeituraFiscal leitura(banco, QStringLiteral("o Livro Eletrônico"));
    // Every statement planned for the values it runs with: a text run again on the connection
    // (every generation runs the same ones) would after five runs get a plan kept without the
    // period, which takes a month for a handful of invoices and reads their items one invoice at
    // a time. A month's invoices and items are also joined, grouped and sorted in memory. Both
    // end with this read's transaction, and so does the documents' cursor planned to be read to
    // its last row (not for its first tenth, the server's default for a cursor).
    TConsulta(QStringLiteral("set local plan_cache_mode = force_custom_plan"), banco).executar();
    TConsulta(QStringLiteral("set local work_mem = '64MB'"), banco).executar();
    TConsulta(QStringLiteral("set local cursor_tuple_fraction = 1"), banco).executar();
    // The file is opened later, in GravarArquivoAsideLFPD, so stopping at one of the checks below
    // happens before any writing.
    TArquivoGerado arquivo(r.arquivo);
    TEscritorLFPD escritor(arquivo);
    TContextoLFPD ctx(p, banco, escritor);
    ctx.inicio = QDateTime(p.inicio, QTime(0, 0));
    // The end bound is the last millisecond of the final day: a period ending on the 31st includes
    // an invoice entered at 18:00 that day.
    ctx.fim = QDateTime(p.fim, QTime(23, 59, 59, 999));
    ctx.outrosCreditos = LerValorDigitadoLFPD(p.outrosCreditos);
    ctx.saldoCredor = LerValorDigitadoLFPD(p.saldoCredor);

    // the normal book's list for both variants: under TARE a code outside it is asked about
    // even when the TARE lists write it
    const auto cfops = CFOPsForaDaLista(ctx.banco, p.empresa, p.inicio, p.fim, ListasCFOPLFPD::Livro());
    // Without a callback the question is skipped and the generation goes on. On refusal the result
    // already carries the path, so callers must look at gerado to know whether a file was written.
    if (!cfops.isEmpty() && p.confirmarCFOPs
        && !p.confirmarCFOPs(MensagemCFOPsForaDaLista(QStringLiteral("CFOPs não cadastrados para Livro Eletrônico:"), cfops)))
        return r;
    // Stops before the first block because the share of other expenses divides by the products
    // value; with zero there, the reader would leave vcont empty for those items.
    const QStringList semProdutos = NotasSemValorProdutosLFPD(ctx);
    if (!semProdutos.isEmpty())
        throw Excecao(QStringLiteral("A nota fiscal %1 tem o valor dos produtos zerado; as despesas acessórias não podem ser "
                                     "rateadas entre os itens. Corrija a nota antes de gerar o Livro Eletrônico.")
                          .arg(semProdutos.join(QStringLiteral(", "))));

    // The window's progress callback recognises the first word of this text to clear its memo;
    // changing it means changing both places.
    ctx.memo(QStringLiteral("Gerando livro Eletrônico no período %1 a %2...")
                 .arg(p.inicio.toString(QStringLiteral("dd/MM/yyyy")), p.fim.toString(QStringLiteral("dd/MM/yyyy"))));
    // The lambdas hold references to ctx, which is valid since they run within this call.
    r.linhas = GravarArquivoAsideLFPD(arquivo, escritor, leitura,
                                      [&] {
                                          EscreverBloco0(ctx);
                                          EscreverBlocosAaD(ctx);
                                          EscreverBlocoE(ctx);
                                          EscreverBlocosHe8(ctx);
                                      },
                                      [&](const QString &l) { ctx.memo(l); });
    r.gerado = true;
    return r;
}

// Returns the writer's line count. Any exception from the blocks, block 9, the end of the read or
// the commit cancels the file and goes on to the caller unchanged.
int GravarArquivoAsideLFPD(TArquivoGerado &arquivo, TEscritorLFPD &escritor, TLeituraFiscal &leitura, const std::function<void()> &blocos,
                           const std::function<void(const QString &linha)> &memo)
{
    // memo may be an empty function, and calling one would throw std::bad_function_call.
    auto m = [&](const QString &l) {
        if (memo) memo(l);
    };
    if (!arquivo.open(QIODevice::WriteOnly)) throw Excecao(arquivo.errorString());
    try {
        blocos();
        m(QStringLiteral("REGISTRO 9001: ABERTURA DO BLOCO 9"));
        m(QStringLiteral("REGISTRO 9900: REGISTROS DO ARQUIVO"));
        m(QStringLiteral("REGISTRO 9990: ENCERRAMENTO DO BLOCO 9"));
        m(QStringLiteral("REGISTRO 9999: ENCERRAMENTO DO ARQUIVO DIGITAL"));
        // Block 9 lists the records of the file, so it has to follow all the other blocks.
        escritor.gravarBloco9();
        // The read ends before the commit so that a failure in ending it still reaches the catch
        // and the file is cancelled.
        leitura.encerrar();
        if (!arquivo.commit()) throw Excecao(arquivo.errorString());
    } catch (...) {
        arquivo.cancelWriting();
        throw;
    }
    // Success is announced after the commit and outside the try: an exception from memo at this
    // point no longer cancels the finished file.
    m(QStringLiteral("ok!"));
    m(MensagemSucessoLFPD());
    return escritor.linhas();
}
