/*
 * Checks the parameters, opens a reading snapshot, settles the CFOP question and then has the
 * blocks written in order through one shared context. The checks that need no database come first,
 * so bad dates or a missing folder fail before a connection is asked for. The output object is
 * created only after the CFOP check passes, and the result counts as generated only once the
 * writing has returned.
 */
#include "books/dravel/ArquivoFiscalDravel.h"

#include "books/LeituraFiscal.h"
#include "books/dravel/ContextoDravel.h"
#include "books/dravel/VerificacaoCFOPDravel.h"
#include "framework/core/Excecao.h"
#include "framework/db/ControleTransacao.h"
#include "framework/output/ArquivoGerado.h"

#include <QDir>
#include <QFileInfo>

QString ArquivoDravel(const QString &pasta, const QDate &inicio, const QDate &fim)
{
    // The name depends only on the folder and the two dates, so generating the same period again
    // in one folder targets the same file.
    return QDir(pasta).filePath(QStringLiteral("DRAVEL_") + DataLFPD(inicio) + u'_' + DataLFPD(fim) + QStringLiteral(".txt"));
}

QStringList TiposOperacaoDravel(const TParametrosDravel &p)
{
    QStringList t = {QStringLiteral("VE"), QStringLiteral("VI"), QStringLiteral("VV")};
    if (p.compras) t << QStringLiteral("CO") << QStringLiteral("IM");
    if (p.outrasSaidas) t << QStringLiteral("BO") << QStringLiteral("DF") << QStringLiteral("SR") << QStringLiteral("TF");
    if (p.outrasEntradas)
        t << QStringLiteral("BO") << QStringLiteral("DC") << QStringLiteral("DB") << QStringLiteral("SR") << QStringLiteral("TF") << QStringLiteral("AR");
    // BO, SR and TF belong to both the outputs and the entries; the first occurrence stays. With
    // everything ticked, the 15 codes added come down to 12.
    t.removeDuplicates();
    return t;
}

TResultadoDravel GerarArquivoFiscalDravel(const TParametrosDravel &entrada)
{
    if (!entrada.inicio.isValid() || !entrada.fim.isValid() || entrada.fim < entrada.inicio) throw Excecao(MensagemDatasLFPD());
    if (entrada.pasta.trimmed().isEmpty() || !QFileInfo(entrada.pasta).isDir()) throw Excecao(MensagemLocalLFPD());
    TParametrosDravel p = entrada;
    // The installation settings apply only when all five fields are empty; a partly filled
    // supplier is not completed from them and goes to the check below as it is.
    const bool semFornecedor = p.fornecedor.nome.isEmpty() && p.fornecedor.cnpj.isEmpty() && p.fornecedor.cpfTecnico.isEmpty()
                               && p.fornecedor.telefone.isEmpty() && p.fornecedor.email.isEmpty();
    if (semFornecedor) p.fornecedor = DadosFornecedorSistemaInstalacao();
    const QString fornecedor = MensagemFornecedorIncompleto(p.fornecedor);
    if (!fornecedor.isEmpty()) throw Excecao(fornecedor);
    TBancoDados *banco = p.banco ? p.banco : TControleTransacao::ObterDatabase();
    if (!banco) throw Excecao(QStringLiteral("Sem conexão com o banco de dados."));

    TResultadoDravel r;
    r.arquivo = ArquivoDravel(p.pasta, p.inicio, p.fim);
    // every read of the generation, the check included, in one snapshot
    TLeituraFiscal leitura(banco, QStringLiteral("o arquivo Dravel"));
    // a month's invoices and items joined, grouped and sorted in memory, for this read only
    TConsulta(QStringLiteral("set local work_mem = '64MB'"), banco).executar();
    // A refusal returns with the file name set, gerado false and no lines written.
    if (!VerificarCFOPsAtoCotepe(banco, p.inicio, p.fim, p.empresa, p.confirmarCFOPs)) return r;

    TArquivoGerado arquivo(r.arquivo);
    TEscritorLFPD escritor(arquivo);
    TContextoDravel ctx(p, banco, escritor);
    ctx.memo(QStringLiteral("Exportando ATO COTEPE ADAPTADO para Dravel no período %1 a %2...")
                 .arg(p.inicio.toString(QStringLiteral("dd/MM/yyyy")), p.fim.toString(QStringLiteral("dd/MM/yyyy"))));
    r.linhas = GravarArquivoAsideLFPD(arquivo, escritor, leitura,
                                      [&] {
                                          EscreverBloco0Dravel(ctx);
                                          EscreverBlocosAaDDravel(ctx);
                                          EscreverBlocosEa8Dravel(ctx);
                                      },
                                      [&](const QString &l) { ctx.memo(l); });
    r.gerado = true;
    return r;
}
