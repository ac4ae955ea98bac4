#include "framework/documents/InscricaoEstadual.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Valida {
    const char *uf;
    const char *inscricao;
    int posicaoDV; // a check digit (0-based, in the digits) that, changed, must make it invalid; -1 the last
};

// Valid registrations of every state: the examples of the states' published rules and numbers
// computed by the rules (other bases, both check-digit moduli, the special ranges).
const Valida Validas[] = {
    {"AC", "0100482300112", -1}, {"AC", "0110190115347", -1}, {"AC", "0100597972121", 11},
    {"AL", "240000048", -1}, {"AL", "248189042", -1}, {"AL", "243378084", -1},
    {"AP", "030123459", -1},  // 03000001..03017000: p = 5
    {"AP", "030000020", -1},  // there, 11 gives 0
    {"AP", "030175005", -1},  // 03017001..03019022: p = 9
    {"AP", "030170071", -1},  // there, 11 gives 1
    {"AP", "031052762", -1},  // from 03019023 on: p = 0
    {"AM", "182470644", -1}, {"AM", "024242705", -1}, {"AM", "000000019", -1}, // sum below 11
    {"BA", "12345663", -1}, {"BA", "12345663", 6},   // 8 digits, modulo 10
    {"BA", "61234557", -1}, {"BA", "74567816", -1}, {"BA", "98123442", 6}, // 8 digits, modulo 11
    {"BA", "100000306", -1}, {"BA", "100000306", 7}, // 9 digits, modulo 10 by the second digit
    {"BA", "061234557", -1}, {"BA", "279123405", -1}, {"BA", "393456760", 7}, // 9 digits, modulo 11
    {"CE", "060000015", -1}, {"CE", "294257110", -1}, {"CE", "630403813", -1},
    {"DF", "0730000100109", -1}, {"DF", "0716378353862", 11}, {"DF", "0829340582749", -1},
    {"ES", "999999990", -1}, {"ES", "520012305", -1}, {"ES", "665364849", -1},
    {"GO", "109876547", -1}, {"GO", "153496053", -1}, {"GO", "206948166", -1},
    {"GO", "101031051", -1},  // remainder 1 inside 10103105..10119997 gives 1
    {"GO", "101200030", -1},  // remainder 1 outside gives 0
    {"MA", "120000385", -1}, {"MA", "121764672", -1}, {"MA", "122672496", -1},
    {"MT", "00130000019", -1}, {"MT", "130000019", -1}, // completed with zeros on the left
    {"MT", "97707105717", -1}, {"MT", "29554495943", -1},
    {"MS", "283452064", -1}, {"MS", "280325851", -1}, {"MS", "505741890", -1},
    {"MG", "0623079040081", -1}, {"MG", "0623079040081", 11},
    {"MG", "6814479358144", -1}, {"MG", "0959327728967", 11}, {"MG", "9128328865240", -1},
    {"PA", "159999995", -1}, {"PA", "158989970", -1}, {"PA", "150515600", -1},
    {"PB", "060000015", -1}, {"PB", "358697000", -1}, {"PB", "714652733", -1},
    {"PR", "1234567850", -1}, {"PR", "1234567850", 8}, {"PR", "3399828219", -1}, {"PR", "4097595483", 8},
    {"PE", "032141840", -1}, {"PE", "032141840", 7}, {"PE", "427208696", -1}, {"PE", "742596877", 7},
    {"PE", "18100100000049", -1}, {"PE", "18903899582540", -1}, // the former 14 digits
    {"PI", "012345679", -1}, {"PI", "799778753", -1}, {"PI", "918692172", -1},
    {"RJ", "99999993", -1}, {"RJ", "56485686", -1}, {"RJ", "18711320", -1},
    {"RN", "200400401", -1}, {"RN", "205910041", -1}, // 9 digits
    {"RN", "2000400400", -1}, {"RN", "2052643400", -1}, // 10 digits
    {"RS", "2243658792", -1}, {"RS", "6604994590", -1}, {"RS", "3239797684", -1},
    {"RO", "00000000625213", -1}, {"RO", "42262039858369", -1}, // 14 digits
    {"RO", "101625213", -1}, {"RO", "086111368", -1},           // the former 9 digits
    {"RR", "240066281", -1}, {"RR", "247140821", -1}, {"RR", "242266286", -1},
    {"SC", "251040852", -1}, {"SC", "924674520", -1}, {"SC", "173731422", -1},
    {"SP", "110042490114", -1}, {"SP", "110042490114", 8}, {"SP", "359608531387", -1}, {"SP", "999747900040", 8},
    {"SP", "P011004243002", 9}, // rural producer: P, 8 digits, check digit, 3 digits
    {"SE", "271234563", -1}, {"SE", "917936639", -1}, {"SE", "066162297", -1},
    {"TO", "29010227836", -1}, {"TO", "80038048007", -1}, {"TO", "70032397903", -1}, // 11 digits
    {"TO", "377242640", -1}, // 9 digits
};

TEST(InscricaoEstadualTest, ValidasDeCadaEstadoEAlteradas)
{
    QSet<QString> estados;
    for (const Valida &v : Validas) {
        const QString uf = QString::fromLatin1(v.uf);
        const QString ie = QString::fromLatin1(v.inscricao);
        estados << uf;
        EXPECT_EQ(ConsisteInscricaoEstadual(ie, uf), 0) << v.uf << " " << v.inscricao;
        EXPECT_FALSE(InscricaoEstadualInvalida(ie, uf)) << v.uf << " " << v.inscricao;
        QString alterada = ie;
        const qsizetype pos = v.posicaoDV < 0 ? ie.size() - 1 : v.posicaoDV;
        // every other value of the check digit
        for (int passo = 1; passo <= 9; ++passo) {
            alterada[pos] = QChar(u'0' + (ie[pos].unicode() - u'0' + passo) % 10);
            EXPECT_TRUE(InscricaoEstadualInvalida(alterada, uf)) << v.uf << " " << alterada.toStdString();
        }
        // one digit short, two too many
        EXPECT_TRUE(InscricaoEstadualInvalida(ie.left(ie.size() - 1), uf)) << v.uf << " " << v.inscricao;
        EXPECT_TRUE(InscricaoEstadualInvalida(ie + QStringLiteral("00"), uf)) << v.uf << " " << v.inscricao;
    }
    EXPECT_EQ(estados.size(), 27);
}

TEST(InscricaoEstadualTest, PrefixosETiposDeCadaEstado)
{
    // right check digits on a prefix or a kind of company the state does not issue
    const std::pair<const char *, const char *> invalidas[] = {
        {"AC", "0200482300194"}, {"DF", "0930000100144"}, {"AL", "250000040"},
        {"AP", "041234561"},     {"MA", "131234560"},     {"PA", "161234569"}, {"MS", "291234569"},
        {"GO", "129876542"},     {"GO", "169876543"},     {"RR", "250066283"}, {"RN", "210400404"},
        {"TO", "29040227836"},
    };
    for (const auto &[uf, ie] : invalidas)
        EXPECT_TRUE(InscricaoEstadualInvalida(QString::fromLatin1(ie), QString::fromLatin1(uf))) << uf << " " << ie;
}

TEST(InscricaoEstadualTest, CasosParticularesETextoDigitado)
{
    struct Caso {
        const char *uf, *texto;
        bool invalida;
    };
    const Caso casos[] = {
        // Goiás: 11094402 takes 0 or 1 as check digit
        {"GO", "110944020", false}, {"GO", "110944021", false}, {"GO", "110944022", true},
        // Mato Grosso: shorter registrations are completed with zeros on the left
        {"MT", "0130000019", false}, {"MT", "30000019", true},
        // punctuation is dropped, the state is read in capitals
        {"SP", " 110.042.490.114 ", false}, {"SP", "P-01100424.3/002", false}, {"sp", "p-01100424.3/002", false},
        {"MG", "P-01100424.3/002", true},   {"mg", "062.307.904/0081", false}, {"AC", "01.004.823/001-12", false},
        // unknown state, empty registration
        {"XX", "110042490114", true}, {"", "110042490114", true}, {"SP", "", true}, {"SP", " ", true},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(InscricaoEstadualInvalida(QString::fromLatin1(c.texto), QString::fromLatin1(c.uf)), c.invalida) << c.uf << " " << c.texto;

    // letters handed straight to the check
    EXPECT_NE(ConsisteInscricaoEstadual(QStringLiteral("11004249011A"), QStringLiteral("SP")), 0);
    EXPECT_NE(ConsisteInscricaoEstadual(QStringLiteral("P01100424300A"), QStringLiteral("SP")), 0);
    EXPECT_NE(ConsisteInscricaoEstadual(QStringLiteral("P030123459"), QStringLiteral("AP")), 0);
}

TEST(InscricaoEstadualTest, AlagoasAceitaQualquerTerceiroDigito)
{
    // 24, any third digit, five digits, the check digit
    const char *validas[] = {"240123450", "241123453", "242123457", "243123450", "244123454", "245123458",
                             "246123451", "247123455", "248123459", "249123452", "242258174", "244076243"};
    for (const char *ie : validas) {
        const QString texto = QString::fromLatin1(ie);
        EXPECT_FALSE(InscricaoEstadualInvalida(texto, QStringLiteral("AL"))) << ie;
        QString errada = texto;
        errada[8] = QChar(u'0' + (texto[8].unicode() - u'0' + 1) % 10);
        EXPECT_TRUE(InscricaoEstadualInvalida(errada, QStringLiteral("AL"))) << errada.toStdString();
    }
    // the prefix stays: the same digits after another state's prefix
    for (const char *ie : {"250123450", "140123450", "340123450"})
        EXPECT_TRUE(InscricaoEstadualInvalida(QString::fromLatin1(ie), QStringLiteral("AL"))) << ie;
}

TEST(InscricaoEstadualTest, SoDigitosEPontuacaoDosEstados)
{
    struct Caso {
        const char *uf, *texto;
        bool invalida;
    };
    const Caso casos[] = {
        // stray characters: never dropped
        {"SP", "P01100424.3/002X", true},  {"MG", "P0623079040081", true}, {"MG", "0623079040081X", true},
        {"SP", "110042490114A", true},     {"SP", "11004249011#4", true},  {"SP", "110,042,490,114", true},
        {"SP", "PP011004243002", true},    {"SP", "011004243002P", true},  {"AC", "01.004.823/001-1a", true},
        {"MG", "062.307.904_0081", true},  {"RJ", "9999999 3*", true},     {"PR", "12345678(50", true},
        {"SP", "1100424901１4", true},      // a full-width digit is no digit
        // the punctuation the states print, and the rural producer's P of São Paulo
        {"SP", "P01100424.3/002", false},  {"SP", "p-01100424.3/002", false}, {"SP", "110 042 490 114", false},
        {"MG", "062.307.904/0081", false}, {"MG", "062 307904 0081", false},  {"RJ", "99.999.99-3", false},
        {"PR", "123.45678-50", false},     {"AL", "24.225.817-4", false},     {"AL", "24 407624-3", false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(InscricaoEstadualInvalida(QString::fromUtf8(c.texto), QString::fromLatin1(c.uf)), c.invalida) << c.uf << " " << c.texto;

    // every valid registration of every state stays valid with the states' punctuation, and
    // becomes invalid with one letter among its digits
    for (const Valida &v : Validas) {
        const QString ie = QString::fromLatin1(v.inscricao);
        const QString uf = QString::fromLatin1(v.uf);
        const qsizetype inicio = ie.startsWith(u'P') ? 1 : 0;
        QString pontuada = ie;
        pontuada.insert(inicio + 5, u'-').insert(inicio + 3, u'/').insert(inicio + 2, u'.');
        EXPECT_FALSE(InscricaoEstadualInvalida(u' ' + pontuada + u' ', uf)) << v.uf << " " << pontuada.toStdString();
        QString comLetra = ie;
        comLetra.insert(inicio + 4, u'X');
        EXPECT_TRUE(InscricaoEstadualInvalida(comLetra, uf)) << v.uf << " " << comLetra.toStdString();
    }
}

TEST(InscricaoEstadualTest, IsentoEmQualquerGrafia)
{
    struct Caso {
        const char *texto;
        bool isento;
    };
    const Caso casos[] = {
        {"ISENTO", true},   {"isento", true},    {"Isento", true},     {" ISENTO ", true},  {"\tisento  ", true},
        {"iSeNtO", true},   {"ISENTA", false},   {"ISENTOS", false},   {"IS ENTO", false},  {"ISENTO.", false},
        {"", false},        {"ıSENTO", false},   {"ＩＳＥＮＴＯ", false},  // look-alike letters are no spelling of it
    };
    for (const Caso &c : casos) {
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(InscricaoIsenta(texto), c.isento) << c.texto;
        EXPECT_EQ(PadronizarIsento(texto), c.isento ? QStringLiteral("ISENTO") : texto) << c.texto;
        // an exempt registration is valid in every state; anything else is checked (and fails here)
        for (const char *uf : {"SP", "MG", "AL", "XX", ""})
            EXPECT_EQ(InscricaoEstadualInvalida(texto, QString::fromLatin1(uf)), !c.isento) << c.texto << " " << uf;
    }
}

} // namespace
