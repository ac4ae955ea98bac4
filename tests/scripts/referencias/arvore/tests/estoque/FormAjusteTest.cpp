// opens "formajuste"
TEST(FormAjusteTest, Grava) { TFormAjuste j; j.gravar(); }
