#pragma once
// Fixture of the print manager's tests: the separation-map company (MapaTeste) with the
// order data the text layouts print fixed (dates, notes, payment plan, charge type, the
// customer's documents and address), layouts of gerimpr for a key, the printer chooser
// answered with "<Arquivo>", the desktop files and the goldens of this folder.
#include "framework/output/FormImpressoras.h"
#include "logistics/maps/MapaTeste.h"
#include "support/RespondedorDialogos.h"

#include <QCheckBox>
#include <QPushButton>

class GerenciadorTeste : public MapaTeste {
protected:
    void SetUp() override
    {
        MapaTeste::SetUp();
        RespondedorDialogos::instancia().limpar();
        ExecutarVarios(QStringLiteral(
            "insert into plpg (plpgcod, plpgdes, plpgcondicao, plpgnumparc) values (35080, '30/60 DIAS', '30', 2) on conflict do nothing;"
            "insert into tc (tccod, tcdes, tctdoc) values (35090, 'BOLETO', 'BO') on conflict do nothing;"
            "update par set parmuncod = 35050 where parcod = 35001;"
            "update par set parcnpjcpf = '11222333000181', parierg = '123456', parfone = '6533221100', parrua = 'RUA DAS FLORES 10',"
            " parbai = 'CENTRO', parcep = '78000000' where parcod = 35020;"
            "update cli set cliruaent = 'AV BRASIL 200', clibaient = 'PORTO', climuncodent = 35050, clicontato = 'ANA' where cliparcod = 35020;"
            "update pv set pvcadhorario = timestamp '2026-12-09 14:00:00', pvplpgcod = 35080, pvtccod = 35090 where pvcod between 35201 and 35203;"
            "update pv set pvobsped = 'Entregar pela manha', pvobsmapa = 'Portao azul', pvvltotal = 150, pvvltotalate = 140,"
            " pvdtprog = current_date - 1 where pvcod = 35201;"
            "update pv set pvvltotal = 120, pvvltotalate = 120, pvdtprog = current_date + 5 where pvcod = 35202;"
            "update pvi set pviuvedes = 'PCT', pvivlven = pvivvate, pvivltotal = pvivvate * pviqtde where pvipvcod between 35201 and 35203"));
        for (const char *nome : {"Mapa.txt", "MapPedido.txt", "Pedido.txt", "Romaneio.txt"})
            QFile::remove(PastaAreaTrabalho() + QLatin1Char('/') + QString::fromLatin1(nome));
    }
    void TearDown() override
    {
        EXPECT_EQ(RespondedorDialogos::instancia().naoEsperados(), 0) << RespondedorDialogos::instancia().textos().join(u'|').toStdString();
        MapaTeste::TearDown();
    }

public:
    // An operation key with its layouts (relatorio, arquivo, tipo, padrao), in this order.
    struct TLinhaLayout {
        const char *relatorio;
        const char *arquivo;
        const char *tipo;
        const char *padrao;
    };

protected:
    static void Layouts(const QString &sigla, std::initializer_list<TLinhaLayout> linhas)
    {
        ExecutarComando(QStringLiteral("delete from gerimpr where gerimpropgerimprcodigo in"
                                       " (select opgerimprcodigo from operacaogerimpr where opgerimprsigla = :0)"),
                        sigla);
        ExecutarComando(QStringLiteral("insert into operacaogerimpr (opgerimprdescricao, opgerimprsigla) values (:0, :1) on conflict do nothing"),
                        QVariantList{sigla, sigla});
        // placeholders bind in the order they appear
        for (const TLinhaLayout &l : linhas)
            ExecutarComando(QStringLiteral("insert into gerimpr (gerimpropgerimprcodigo, gerimprrelatorio, gerimprarquivo, gerimprtipo, gerimprpadrao)"
                                           " select opgerimprcodigo, :0, :1, :2, :3 from operacaogerimpr where opgerimprsigla = :4"),
                            QVariantList{QString::fromUtf8(l.relatorio), QString::fromUtf8(l.arquivo), QString::fromLatin1(l.tipo),
                                         QString::fromLatin1(l.padrao), sigla});
    }

    // The next printer choice answered with the desktop file.
    static void EscolherArquivo()
    {
        RespondedorDialogos::instancia().responderCom([](QWidget *d) {
            auto *f = qobject_cast<TFormImpressoras *>(d);
            ASSERT_NE(f, nullptr);
            f->CheckArq->setChecked(true);
            f->BotaoOK->click();
        });
    }
    static QString Desktop(const char *nome) { return PastaAreaTrabalho() + QLatin1Char('/') + QString::fromLatin1(nome); }

    // The golden file of tests/printing/gabaritos (ZV_GRAVAR_GABARITOS=1 writes it).
    static void CompararGabaritoImpressao(const QByteArray &dados, const char *nome)
    {
        QString pasta = QFileInfo(QString::fromUtf8(__FILE__)).path() + QStringLiteral("/gabaritos");
        if (!QFileInfo(pasta).isAbsolute()) {
            QDir d = QDir::current();
            for (int i = 0; i < 8 && !QFileInfo::exists(d.absoluteFilePath(pasta)); ++i) d.cdUp();
            pasta = d.absoluteFilePath(pasta);
        }
        const QString caminho = pasta + QLatin1Char('/') + QString::fromLatin1(nome);
        QString texto = QString::fromLatin1(SemEmissao(dados));
        texto.replace(QRegularExpression(QStringLiteral("CUIABA, \\d\\d de \\S+ de \\d{4}")), QStringLiteral("CUIABA, DD de MMMM de AAAA"));
        const QByteArray real = texto.toLatin1();
        if (qEnvironmentVariableIntValue("ZV_GRAVAR_GABARITOS") == 1) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << caminho.toStdString();
            f.write(real);
            return;
        }
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        EXPECT_EQ(real, f.readAll()) << nome;
    }
};
